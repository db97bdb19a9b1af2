/*
 * The 5136 writer is fully described by the `UserCommentReadSendVo` layout passed to its base.
 */
#include "game/net/manager/send/UserCommentReadSend.h"

#include "game/net/vo/send/UserCommentReadSendVo.h"

namespace game {

UserCommentReadSend::UserCommentReadSend() : FieldsSend(UserCommentReadSendVo().layout()) {}

}  // namespace game
