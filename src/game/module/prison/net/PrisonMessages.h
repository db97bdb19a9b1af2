#pragma once

namespace game {

class MessageRegistry;

// Binds the prison feature's writers and readers.
void registerPrisonMessages(MessageRegistry& registry);

}  // namespace game
