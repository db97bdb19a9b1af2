/*
 * The 5226 writer takes its layout from `PosCollectSendVo`, which has no `Info` in its name.
 */
#include "game/net/manager/send/PosCollectInfoSend.h"

#include "game/net/vo/send/PosCollectSendVo.h"

namespace game {

PosCollectInfoSend::PosCollectInfoSend() : FieldsSend(PosCollectSendVo().layout()) {}

}  // namespace game
