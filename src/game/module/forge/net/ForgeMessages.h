#pragma once

namespace game {

class MessageRegistry;

// Binds the forge feature's writers and readers.
void registerForgeMessages(MessageRegistry& registry);

}  // namespace game
