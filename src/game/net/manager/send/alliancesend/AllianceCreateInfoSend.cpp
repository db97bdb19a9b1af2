/*
 * Sets up the writer with the layout of `AllianceCreateSendVo`, whose name omits the `Info` used
 * here.
 */
#include "game/net/manager/send/alliancesend/AllianceCreateInfoSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceCreateSendVo.h"

namespace game {

AllianceCreateInfoSend::AllianceCreateInfoSend() : FieldsSend(AllianceCreateSendVo().layout()) {}

}  // namespace game
