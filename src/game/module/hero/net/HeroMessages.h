#pragma once

namespace game {

class MessageRegistry;

// Binds the hero feature's writers and readers.
void registerHeroMessages(MessageRegistry& registry);

}  // namespace game
