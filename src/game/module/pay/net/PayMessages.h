#pragma once

namespace game {

class MessageRegistry;

// Binds the pay feature's writers and readers.
void registerPayMessages(MessageRegistry& registry);

}  // namespace game
