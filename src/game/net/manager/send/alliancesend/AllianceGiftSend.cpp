/*
 * Takes the field layout of the gift request from a temporary, default-built AllianceGiftSendVo.
 */
#include "game/net/manager/send/alliancesend/AllianceGiftSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceGiftSendVo.h"

namespace game {

AllianceGiftSend::AllianceGiftSend() : FieldsSend(AllianceGiftSendVo().layout()) {}

}  // namespace game
