#pragma once

namespace game {

class MessageRegistry;

// Binds the more feature's writers and readers.
void registerMoreMessages(MessageRegistry& registry);

}  // namespace game
