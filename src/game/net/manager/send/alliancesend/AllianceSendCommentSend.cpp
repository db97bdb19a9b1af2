/*
 * Builds the writer for sending a comment from the layout of a temporary
 * AllianceSendCommentSendVo.
 */
#include "game/net/manager/send/alliancesend/AllianceSendCommentSend.h"

#include "game/net/vo/send/allianceSendVo/AllianceSendCommentSendVo.h"

namespace game {

AllianceSendCommentSend::AllianceSendCommentSend() : FieldsSend(AllianceSendCommentSendVo().layout()) {}

}  // namespace game
