#pragma once

namespace game {

class MessageRegistry;

// Binds the markInfo feature's writers and readers.
void registerMarkInfoMessages(MessageRegistry& registry);

}  // namespace game
