#pragma once

namespace game {

class MessageRegistry;

// Binds the city feature's writers and readers.
void registerCityMessages(MessageRegistry& registry);

}  // namespace game
