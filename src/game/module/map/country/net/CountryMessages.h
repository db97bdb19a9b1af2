#pragma once

namespace game {

class MessageRegistry;

// Binds the map/country feature's writers and readers.
void registerCountryMessages(MessageRegistry& registry);

}  // namespace game
