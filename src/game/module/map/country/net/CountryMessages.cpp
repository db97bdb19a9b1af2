/*
 * Connects the country map's message classes to the registry by protocol number and hangs the
 * map's functions on hooks owned by other features. Registration only stores these bindings; the
 * readers, the small action hook and the two static hooks run later, when a message arrives or
 * their owner calls them. The queue page and the tutorial thus reach the map through function
 * hooks that are filled here.
 */
#include "game/module/map/country/net/CountryMessages.h"

#include <vector>

#include "game/core/playerstate/SmallAction.h"
#include "game/module/city/panel/time/TimeQueuePage.h"
#include "game/module/map/country/logic/CountryMapLogic.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapBuildData.h"
#include "game/module/map/country/net/MapDisappare.h"
#include "game/module/map/country/net/MapHolyData.h"
#include "game/module/map/country/net/MapMarchData.h"
#include "game/module/map/country/net/MapMarchDisappare.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/module/map/country/net/MapMonsterData.h"
#include "game/module/map/country/net/MapQuery.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/net/PosCollectInfo.h"
#include "game/module/map/country/net/RebelArmy.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

namespace {

// The server named the checkpoint the tutorial leads to.
void leadToCheckpoint(const SmallActionReceiveVo& vo) {
    // The first two parameters are the checkpoint's column and row as x and y; further ones are
    // ignored, and a shorter list must not be indexed.
    const std::vector<uint32_t>& p = vo.nParam;
    if (p.size() < 2) return;  // no checkpoint to lead to
    // The call below is given no cell, so the target has to be stored before it runs.
    NoobData::buildPos = rt::Point{static_cast<double>(p[0]), static_cast<double>(p[1])};
    CountryMapLogic::gotoNoobBuildPos();
}

}  // namespace

void registerCountryMessages(MessageRegistry& registry) {
    // The four protocols with a writer also have a reader below, since they go both ways under one
    // number. The remaining readers take messages for which this feature registers no request. A
    // new two-way message needs both lines.
    registry.writer<MapQuerySend>(Protocol::MAP_QUERY);
    registry.writer<MapMarchOperateSend>(Protocol::MAP_MARCH_OPERATE);
    registry.writer<PosCollectInfoSend>(Protocol::POS_COLLECT);
    registry.writer<RebelArmySend>(Protocol::REBEL_ARMY);
    registry.reader<MapDisappareReceive>(Protocol::MAP_DISAPPARE);
    registry.reader<MapBuildDataReceive>(Protocol::MAP_BUILD_DATA);
    registry.reader<MapBuildReceive>(Protocol::MAP_BUILD);
    registry.reader<MapResourceDataReceive>(Protocol::MAP_RESOURCE_DATA);
    registry.reader<MapQueryReceive>(Protocol::MAP_QUERY);
    registry.reader<MapMarchOperateReceive>(Protocol::MAP_MARCH_OPERATE);
    registry.reader<MapMarchDataReceive>(Protocol::MAP_MARCH_DATA);
    registry.reader<MapMarchDisappareReceive>(Protocol::MAP_MARCH_DISAPPARE);
    registry.reader<MapMonsterDataReceive>(Protocol::MAP_MONSTER_DATA);
    registry.reader<MapHolyDataReceive>(Protocol::MAP_HOLY_DATA);
    registry.reader<PosCollectInfoReceive>(Protocol::POS_COLLECT);
    registry.reader<RebelArmyReceive>(Protocol::REBEL_ARMY);
    // Small actions are not read by a class of this feature. It adds its handler for a single
    // action to the reader that the registry passes in, so the other actions of that protocol are
    // left as they are.
    registry.withReader<SmallActionReceive>(Protocol::SMALL_ACTION, [](SmallActionReceive& smallAction) {
        smallAction.actionHooks.add(SmallActionType::MSG_SMALL_ACTION_QUERY_FIRST_NEAR_PASS_POS,
                                    leadToCheckpoint);
    });
    // The queue overview's march rows come from the own marches.
    TimeQueuePage::queryOwnerMarch = CountryNetLogic::queryOwnerMarch;
    // The tutorial's step of the way to the first checkpoint moves the map there.
    NoobManager::leadToPassMap = [] { CountryMapLogic::gotoNoobBuildPos(); };
}

}  // namespace game
