#include "game/module/alliance/net/AllianceQueryComment.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceQueryCommentSendVo::AllianceQueryCommentSendVo() : ActionSendVo(Protocol::ALLIANCE_QUERY_COMMENT) {}

AllianceQueryCommentReceive::AllianceQueryCommentReceive() = default;

}  // namespace game
