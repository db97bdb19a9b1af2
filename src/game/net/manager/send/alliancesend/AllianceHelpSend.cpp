/*
 * Hands the base writer the field layout of a temporary, default-built AllianceHelpSendVo.
 */
#include "game/net/manager/send/alliancesend/AllianceHelpSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceHelpSendVo.h"

namespace game {

AllianceHelpSend::AllianceHelpSend() : FieldsSend(AllianceHelpSendVo().layout()) {}

}  // namespace game
