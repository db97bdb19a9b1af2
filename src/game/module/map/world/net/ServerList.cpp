#include "game/module/map/world/net/ServerList.h"

#include "game/net/core/Protocol.h"

namespace game {

ServerListSendVo::ServerListSendVo() : ActionSendVo(Protocol::MUT_SERVER_LIST) {}

ServerListReceive::ServerListReceive() = default;

}  // namespace game
