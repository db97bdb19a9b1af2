#include "game/module/map/country/net/MapHolyData.h"

#include <memory>

#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/module/map/country/net/MapTexts.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

MapHolyDataReceiveVo::MapHolyDataReceiveVo() : ReceiveVo(Protocol::MAP_HOLY_DATA) {}

void MapHolyDataReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = std::make_shared<MapHolyDataReceiveVo>();
    vo->i64MapDataID = in.u64Pair();
    for (uint32_t* field : {&vo->idUser, &vo->nPosX, &vo->nPosY, &vo->nServerGroup, &vo->nOwnerVipExp,
                            &vo->nOwnerVipEndTime, &vo->nOwnerAllianceRank, &vo->nOwnerTitle, &vo->nShowTime,
                            &vo->nEmbassySize, &vo->nReachEmbassySize, &vo->nState})
        *field = static_cast<uint32_t>(in.i32());
    MapTexts::read(in, {&vo->sUserName, &vo->sAllianceAbbr, &vo->sAllianceName});
    MapDetailEvent::fire(CountryBuildEvent::RESPOND_MAP_HOLY_DATA, vo);
}

}  // namespace game
