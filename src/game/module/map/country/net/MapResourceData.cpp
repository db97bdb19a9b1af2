#include "game/module/map/country/net/MapResourceData.h"

#include <memory>

#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/module/map/country/net/MapTexts.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

MapResourceDataReceiveVo::MapResourceDataReceiveVo() : ReceiveVo(Protocol::MAP_RESOURCE_DATA) {}

void MapResourceDataReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = std::make_shared<MapResourceDataReceiveVo>();
    vo->i64MapDataID = in.u64Pair();
    vo->sResourceType = static_cast<uint32_t>(static_cast<int32_t>(in.i16()));
    vo->sResourceLev = static_cast<uint32_t>(static_cast<int32_t>(in.i16()));
    for (uint32_t* field :
         {&vo->nLeftCapa, &vo->nTotalCapa, &vo->nCollectSpeed, &vo->nCollectStartTime, &vo->idOwner,
          &vo->nOwnerVipExp, &vo->nOwnerVipEndTime, &vo->nOwnerAllianceRank, &vo->nOwnerTitle})
        *field = static_cast<uint32_t>(in.i32());
    MapTexts::read(in, {&vo->sUserName, &vo->sAllianceAbbr, &vo->sAllianceName});
    MapDetailEvent::fire(CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, vo);
}

}  // namespace game
