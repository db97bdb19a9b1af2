#pragma once

namespace game {

class MessageRegistry;

// Binds the tutorial's parts of the player-state readers: resuming from its
// record and the first battle it waits for. The features' own readers get
// their tutorial steps from the features' registrations, which call the tutorial.
void registerNoobMessages(MessageRegistry& registry);

}  // namespace game
