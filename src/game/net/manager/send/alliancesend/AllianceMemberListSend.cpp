/*
 * Builds the member list writer from the layout of a default-built, temporary
 * AllianceMemberListSendVo.
 */
#include "game/net/manager/send/alliancesend/AllianceMemberListSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceMemberListSendVo.h"

namespace game {

AllianceMemberListSend::AllianceMemberListSend() : FieldsSend(AllianceMemberListSendVo().layout()) {}

}  // namespace game
