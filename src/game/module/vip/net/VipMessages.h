#pragma once

namespace game {

class MessageRegistry;

// Binds the vip feature's writers and readers.
void registerVipMessages(MessageRegistry& registry);

}  // namespace game
