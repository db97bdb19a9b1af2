/*
 * Passes the layout of a temporary AllianceRequestListSendVo to the base writer when constructed.
 */
#include "game/net/manager/send/alliancesend/AllianceRequestListSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceRequestListSendVo.h"

namespace game {

AllianceRequestListSend::AllianceRequestListSend() : FieldsSend(AllianceRequestListSendVo().layout()) {}

}  // namespace game
