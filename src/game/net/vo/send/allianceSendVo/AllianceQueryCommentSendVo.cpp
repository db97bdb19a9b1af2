/*
 * Ties this request to ALLIANCE_QUERY_COMMENT; sending a comment uses ALLIANCE_SEND_COMMENT
 * instead.
 */
#include "game/net/vo/send/allianceSendVo/AllianceQueryCommentSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceQueryCommentSendVo::AllianceQueryCommentSendVo() : ActionSendVo(Protocol::ALLIANCE_QUERY_COMMENT) {}

}  // namespace game
