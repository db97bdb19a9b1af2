/*
 * Reads the main request's layout once, from a temporary AllianceMainSendVo, at construction.
 */
#include "game/net/manager/send/alliancesend/AllianceMainSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceMainSendVo.h"

namespace game {

AllianceMainSend::AllianceMainSend() : FieldsSend(AllianceMainSendVo().layout()) {}

}  // namespace game
