#include "game/module/map/country/net/MapBuildData.h"

#include <memory>

#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/module/map/country/net/MapTexts.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

MapBuildDataReceiveVo::MapBuildDataReceiveVo() : ReceiveVo(Protocol::MAP_BUILD_DATA) {}

void MapBuildDataReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = std::make_shared<MapBuildDataReceiveVo>();
    vo->i64MapDataID = in.u64Pair();
    vo->i64Score = in.u64Pair();
    vo->i64KillNum = in.u64Pair();
    for (uint32_t* field : {&vo->idUser, &vo->nPosX, &vo->nPosY, &vo->nServerGroup, &vo->nOwnerVipExp,
                            &vo->nOwnerVipEndTime, &vo->nOwnerAllianceRank, &vo->nOwnerTitle,
                            &vo->nEmbassySize, &vo->nReachEmbassySize, &vo->nCaptyreHeroCount})
        *field = static_cast<uint32_t>(in.i32());
    vo->i64RewordMoney = in.u64Pair();
    vo->nLookface = static_cast<uint32_t>(in.i32());
    vo->bAllianceAutoJoin = static_cast<uint32_t>(in.i32());
    MapTexts::read(in, {&vo->sUserName, &vo->sAllianceAbbr, &vo->sAllianceName});
    MapDetailEvent::fire(CountryBuildEvent::RESPOND_MAP_BUILD_DATA, vo);
}

}  // namespace game
