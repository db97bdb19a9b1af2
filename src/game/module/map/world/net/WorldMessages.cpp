#include "game/module/map/world/net/WorldMessages.h"

#include "game/core/playerstate/CityFullInfo.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/module/activitys/net/ActivityTime.h"
#include "game/module/map/world/logic/WorldListNetLogic.h"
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
    // Once the city has arrived, the kingdom list of its server group is asked for.
    registry.withReader<CityFullInfoReceive>(Protocol::CITY_FULL_INFO, [](CityFullInfoReceive& city) {
        city.cityStoredHooks.push_back(WorldListNetLogic::getServerList);
    });
    // While the kingdom list is on view, a start or end of the cross-kingdom war asks for it again, once.
    registry.withReader<ActivityTimeReceive>(Protocol::ACTIVITY_TIME, [](ActivityTimeReceive& schedule) {
        schedule.kingdomWarHooks.push_back([] {
            if (ServerListData::getInstance().needUpdate) WorldListNetLogic::getServerList();
        });
    });
}

}  // namespace game
