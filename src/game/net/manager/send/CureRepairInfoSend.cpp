/*
 * The 5091 writer has no code of its own beyond choosing the `CureRepairInfoSendVo` layout.
 */
#include "game/net/manager/send/CureRepairInfoSend.h"

#include "game/net/vo/send/CureRepairInfoSendVo.h"

namespace game {

CureRepairInfoSend::CureRepairInfoSend() : FieldsSend(CureRepairInfoSendVo().layout()) {}

}  // namespace game
