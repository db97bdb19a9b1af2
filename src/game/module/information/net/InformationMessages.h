#pragma once

namespace game {

class MessageRegistry;

// Binds the information feature's writers and readers.
void registerInformationMessages(MessageRegistry& registry);

}  // namespace game
