#pragma once

namespace game {

class MessageRegistry;

// Binds the academy feature's writers and readers.
void registerAcademyMessages(MessageRegistry& registry);

}  // namespace game
