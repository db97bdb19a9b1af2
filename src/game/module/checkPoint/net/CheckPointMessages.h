#pragma once

namespace game {

class MessageRegistry;

// Binds the checkPoint feature's writers and readers.
void registerCheckPointMessages(MessageRegistry& registry);

}  // namespace game
