#pragma once

namespace game {

class MessageRegistry;

// Binds the buy feature's writers and readers.
void registerBuyMessages(MessageRegistry& registry);

}  // namespace game
