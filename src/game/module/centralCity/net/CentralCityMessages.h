#pragma once

namespace game {

class MessageRegistry;

// Binds the centralCity feature's writers and readers.
void registerCentralCityMessages(MessageRegistry& registry);

}  // namespace game
