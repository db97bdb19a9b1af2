#include "game/module/alliance/net/AllianceSendComment.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceSendCommentSendVo::AllianceSendCommentSendVo() : ActionSendVo(Protocol::ALLIANCE_SEND_COMMENT) {}

AllianceSendCommentReceive::AllianceSendCommentReceive() = default;

}  // namespace game
