/*
 * Passes the layout of a temporary AllianceQueryCommentSendVo to the base writer when constructed.
 */
#include "game/net/manager/send/alliancesend/AllianceQueryCommentSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceQueryCommentSendVo.h"

namespace game {

AllianceQueryCommentSend::AllianceQueryCommentSend() : FieldsSend(AllianceQueryCommentSendVo().layout()) {}

}  // namespace game
