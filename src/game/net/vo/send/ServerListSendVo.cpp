/*
 * Ties this request to MUT_SERVER_LIST, a name that differs from the class.
 */
#include "game/net/vo/send/ServerListSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ServerListSendVo::ServerListSendVo() : ActionSendVo(Protocol::MUT_SERVER_LIST) {}

}  // namespace game
