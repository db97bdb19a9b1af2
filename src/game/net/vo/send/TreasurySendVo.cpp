/*
 * Ties this request to BANK_INFO; the protocol says bank where the class says treasury.
 */
#include "game/net/vo/send/TreasurySendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

TreasurySendVo::TreasurySendVo() : ActionSendVo(Protocol::BANK_INFO) {}

}  // namespace game
