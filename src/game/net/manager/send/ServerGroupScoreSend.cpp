/*
 * `ServerGroupScoreSendVo` determines what 5239 carries; this constructor only forwards its
 * layout.
 */
#include "game/net/manager/send/ServerGroupScoreSend.h"

#include "game/net/vo/send/ServerGroupScoreSendVo.h"

namespace game {

ServerGroupScoreSend::ServerGroupScoreSend() : FieldsSend(ServerGroupScoreSendVo().layout()) {}

}  // namespace game
