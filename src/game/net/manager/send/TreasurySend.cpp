/*
 * The `BANK_INFO` request, 5123, is laid out by `TreasurySendVo` despite the differing names.
 */
#include "game/net/manager/send/TreasurySend.h"

#include "game/net/vo/send/TreasurySendVo.h"

namespace game {

TreasurySend::TreasurySend() : FieldsSend(TreasurySendVo().layout()) {}

}  // namespace game
