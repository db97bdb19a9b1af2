#pragma once

namespace game {

class MessageRegistry;

// Binds the map/world feature's writers and readers.
void registerWorldMessages(MessageRegistry& registry);

}  // namespace game
