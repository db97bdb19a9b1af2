/*
 * Builds the search writer from the layout of a default-built, temporary AllianceSearchSendVo.
 */
#include "game/net/manager/send/alliancesend/AllianceSearchSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceSearchSendVo.h"

namespace game {

AllianceSearchSend::AllianceSearchSend() : FieldsSend(AllianceSearchSendVo().layout()) {}

}  // namespace game
