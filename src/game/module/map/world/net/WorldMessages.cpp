#include "game/module/map/world/net/WorldMessages.h"

#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerWorldMessages(MessageRegistry& registry) {
    registry.writer<ServerListSend>(Protocol::MUT_SERVER_LIST);
    registry.writer<ServerGroupScoreSend>(Protocol::SERVER_GROUP_SCORE);
    registry.reader<ServerListReceive>(Protocol::MUT_SERVER_LIST);
    registry.reader<ServerGroupScoreReceive>(Protocol::SERVER_GROUP_SCORE);
}

}  // namespace game
