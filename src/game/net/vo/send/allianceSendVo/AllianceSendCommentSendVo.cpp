/*
 * Ties this request to ALLIANCE_SEND_COMMENT; querying comments uses ALLIANCE_QUERY_COMMENT
 * instead.
 */
#include "game/net/vo/send/allianceSendVo/AllianceSendCommentSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceSendCommentSendVo::AllianceSendCommentSendVo() : ActionSendVo(Protocol::ALLIANCE_SEND_COMMENT) {}

}  // namespace game
