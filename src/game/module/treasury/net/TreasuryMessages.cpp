/*
 * Ties the bank message id to its request writer and its reply reader in the registry passed in.
 */
#include "game/module/treasury/net/TreasuryMessages.h"

#include "game/module/treasury/net/Treasury.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerTreasuryMessages(MessageRegistry& registry) {
    registry.writer<TreasurySend>(Protocol::BANK_INFO);
    registry.reader<TreasuryReceive>(Protocol::BANK_INFO);
}

}  // namespace game
