/*
 * The 5231 writer is configured once, with the layout a default `CheckPointSendVo` returns.
 */
#include "game/net/manager/send/CheckPointSend.h"

#include "game/net/vo/send/CheckPointSendVo.h"

namespace game {

CheckPointSend::CheckPointSend() : FieldsSend(CheckPointSendVo().layout()) {}

}  // namespace game
