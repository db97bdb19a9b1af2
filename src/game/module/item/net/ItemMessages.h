#pragma once

namespace game {

class MessageRegistry;

// Binds the item feature's writers and readers.
void registerItemMessages(MessageRegistry& registry);

}  // namespace game
