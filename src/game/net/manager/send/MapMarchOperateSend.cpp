/*
 * The 5207 writer gets its field order from a temporary `MapMarchOperateSendVo`, not from code
 * here.
 */
#include "game/net/manager/send/MapMarchOperateSend.h"

#include "game/net/vo/send/MapMarchOperateSendVo.h"

namespace game {

MapMarchOperateSend::MapMarchOperateSend() : FieldsSend(MapMarchOperateSendVo().layout()) {}

}  // namespace game
