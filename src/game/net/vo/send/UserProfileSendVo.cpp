/*
 * Ties this request to USER_PROFILE; alliance profiles use ALLIANCE_PROFILE instead.
 */
#include "game/net/vo/send/UserProfileSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

UserProfileSendVo::UserProfileSendVo() : ActionSendVo(Protocol::USER_PROFILE) {}

}  // namespace game
