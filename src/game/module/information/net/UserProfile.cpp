/*
 * Binds the 5114 request to its protocol number; the reply reader adds no behaviour here.
 */
#include "game/module/information/net/UserProfile.h"

#include "game/net/core/Protocol.h"

namespace game {

UserProfileSendVo::UserProfileSendVo() : ActionSendVo(Protocol::USER_PROFILE) {}

UserProfileReceive::UserProfileReceive() = default;

}  // namespace game
