#pragma once

namespace game {

class MessageRegistry;

// Binds the activitys feature's writers and readers.
void registerActivitysMessages(MessageRegistry& registry);

}  // namespace game
