/*
 * Builds the 5114 writer from the layout of a default `UserProfileSendVo`.
 */
#include "game/net/manager/send/UserProfileSend.h"

#include "game/net/vo/send/UserProfileSendVo.h"

namespace game {

UserProfileSend::UserProfileSend() : FieldsSend(UserProfileSendVo().layout()) {}

}  // namespace game
