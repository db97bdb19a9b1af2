#pragma once

namespace game {

class MessageRegistry;

// Binds the treasury feature's writers and readers.
void registerTreasuryMessages(MessageRegistry& registry);

}  // namespace game
