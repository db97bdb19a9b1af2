#pragma once

namespace game {

class MessageRegistry;

// Binds the network core's session and player-state writers and readers.
void registerNetMessages(MessageRegistry& registry);

}  // namespace game
