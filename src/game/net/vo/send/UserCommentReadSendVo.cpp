/*
 * Ties this request to USER_COMMENT; alliance comments have ids of their own.
 */
#include "game/net/vo/send/UserCommentReadSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

UserCommentReadSendVo::UserCommentReadSendVo() : ActionSendVo(Protocol::USER_COMMENT) {}

}  // namespace game
