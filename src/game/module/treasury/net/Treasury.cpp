#include "game/module/treasury/net/Treasury.h"

#include "game/net/core/Protocol.h"

namespace game {

TreasurySendVo::TreasurySendVo() : ActionSendVo(Protocol::BANK_INFO) {}

TreasuryReceive::TreasuryReceive() = default;

}  // namespace game
