#pragma once

namespace game {

class MessageRegistry;

// Binds the watchTower feature's writers and readers.
void registerWatchTowerMessages(MessageRegistry& registry);

}  // namespace game
