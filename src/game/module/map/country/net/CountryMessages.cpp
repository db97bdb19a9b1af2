#include "game/module/map/country/net/CountryMessages.h"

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
#include "game/module/map/country/net/WarMass.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerCountryMessages(MessageRegistry& registry) {
    registry.writer<MapQuerySend>(Protocol::MAP_QUERY);
    registry.writer<MapMarchOperateSend>(Protocol::MAP_MARCH_OPERATE);
    registry.writer<WarMassSend>(Protocol::WAR_MASS);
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
    registry.reader<WarMassReceive>(Protocol::WAR_MASS);
    registry.reader<PosCollectInfoReceive>(Protocol::POS_COLLECT);
    registry.reader<RebelArmyReceive>(Protocol::REBEL_ARMY);
}

}  // namespace game
