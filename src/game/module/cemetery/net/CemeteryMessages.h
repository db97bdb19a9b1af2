#pragma once

namespace game {

class MessageRegistry;

// Binds the cemetery feature's writer and reader.
void registerCemeteryMessages(MessageRegistry& registry);

}  // namespace game
