#pragma once

namespace game {

class MessageRegistry;

// Binds the alliance feature's writers and readers.
void registerAllianceMessages(MessageRegistry& registry);

}  // namespace game
