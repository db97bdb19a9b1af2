#pragma once

namespace game {

class MessageRegistry;

// Binds the general feature's writers and readers.
void registerGeneralMessages(MessageRegistry& registry);

}  // namespace game
