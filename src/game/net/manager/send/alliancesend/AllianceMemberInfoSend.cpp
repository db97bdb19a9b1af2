/*
 * Builds the member info writer from the layout of AllianceMemberSendVo, whose name lacks the
 * "Info".
 */
#include "game/net/manager/send/alliancesend/AllianceMemberInfoSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceMemberSendVo.h"

namespace game {

AllianceMemberInfoSend::AllianceMemberInfoSend() : FieldsSend(AllianceMemberSendVo().layout()) {}

}  // namespace game
