#pragma once

namespace game {

class MessageRegistry;

// Binds the freeMoney feature's writers and readers.
void registerFreeMoneyMessages(MessageRegistry& registry);

}  // namespace game
