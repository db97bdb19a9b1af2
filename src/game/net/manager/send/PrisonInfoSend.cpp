/*
 * The `PrisonInfoSendVo` made here only describes the fields of 5120.
 */
#include "game/net/manager/send/PrisonInfoSend.h"

#include "game/net/vo/send/PrisonInfoSendVo.h"

namespace game {

PrisonInfoSend::PrisonInfoSend() : FieldsSend(PrisonInfoSendVo().layout()) {}

}  // namespace game
