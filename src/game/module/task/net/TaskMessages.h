#pragma once

namespace game {

class MessageRegistry;

// Binds the task feature's writers and readers.
void registerTaskMessages(MessageRegistry& registry);

}  // namespace game
