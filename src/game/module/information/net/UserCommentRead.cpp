#include "game/module/information/net/UserCommentRead.h"

#include "game/net/core/Protocol.h"

namespace game {

UserCommentReadSendVo::UserCommentReadSendVo() : ActionSendVo(Protocol::USER_COMMENT) {}

UserCommentReadReceive::UserCommentReadReceive() = default;

}  // namespace game
