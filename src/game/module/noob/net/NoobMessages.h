#pragma once

namespace game {

class MessageRegistry;

// Binds the tutorial's parts of the player-state readers: resuming from its
// record, the first battle it waits for and the way to the first checkpoint.
void registerNoobMessages(MessageRegistry& registry);

}  // namespace game
