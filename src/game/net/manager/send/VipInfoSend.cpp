/*
 * The 5021 writer uses `VIPSendVo`, spelled in capitals unlike this class.
 */
#include "game/net/manager/send/VipInfoSend.h"

#include "game/net/vo/send/VIPSendVo.h"

namespace game {

VipInfoSend::VipInfoSend() : FieldsSend(VIPSendVo().layout()) {}

}  // namespace game
