#include "game/module/checkPoint/net/CheckPointMessages.h"

#include <memory>

#include "game/module/checkPoint/logic/CheckPointNetLogic.h"
#include "game/module/checkPoint/net/CheckPoint.h"
#include "game/module/checkPoint/net/CheckPointWar.h"
#include "game/module/checkPoint/view/MapCheckPointAlertRender.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/view/CountryMap.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerCheckPointMessages(MessageRegistry& registry) {
    registry.writer<CheckPointSend>(Protocol::CHECKPOINT_INFO);
    registry.reader<CheckPointReceive>(Protocol::CHECKPOINT_INFO);
    registry.reader<CheckPointWarReceive>(Protocol::CHECKPOINT_WAR_INFO);
    // A campaign battle is a battle the tutorial may wait for.
    registry.withReader<CheckPointWarReceive>(Protocol::CHECKPOINT_WAR_INFO, [](CheckPointWarReceive& war) {
        war.resultHooks.push_back(
            [](const CheckPointWarReceiveVo&) { NoobManager::getInstance().battleOver(); });
    });
    // A tapped checkpoint on the map opens its book; the tutorial's first map asks for its checkpoint.
    CountryBuildLogic::checkPointDialog = [] { return std::make_shared<MapCheckPointAlertRender>(); };
    CountryMap::queryCheckPointPos = CheckPointNetLogic::queryCheckPointPos;
}

}  // namespace game
