/*
 * Sets up the list request's writer with the layout of a throwaway AllianceListSendVo.
 */
#include "game/net/manager/send/alliancesend/AllianceListSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceListSendVo.h"

namespace game {

AllianceListSend::AllianceListSend() : FieldsSend(AllianceListSendVo().layout()) {}

}  // namespace game
