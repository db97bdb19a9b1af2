/*
 * Sets up the item sign writer with the layout of a throwaway AllianceItemSignSendVo.
 */
#include "game/net/manager/send/alliancesend/AllianceItemSignSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceItemSignSendVo.h"

namespace game {

AllianceItemSignSend::AllianceItemSignSend() : FieldsSend(AllianceItemSignSendVo().layout()) {}

}  // namespace game
