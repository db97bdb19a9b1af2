/*
 * The 5230 writer is set up from the layout of a default `ServerListSendVo`.
 */
#include "game/net/manager/send/ServerListSend.h"

#include "game/net/vo/send/ServerListSendVo.h"

namespace game {

ServerListSend::ServerListSend() : FieldsSend(ServerListSendVo().layout()) {}

}  // namespace game
