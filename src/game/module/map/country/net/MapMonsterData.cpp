#include "game/module/map/country/net/MapMonsterData.h"

#include <memory>

#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

MapMonsterDataReceiveVo::MapMonsterDataReceiveVo() : ReceiveVo(Protocol::MAP_MONSTER_DATA) {}

void MapMonsterDataReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = std::make_shared<MapMonsterDataReceiveVo>();
    vo->idMonster = in.u64Pair();
    for (uint32_t* field : {&vo->nStreakEndTime, &vo->nStreakAtkAdd, &vo->nStreakCount, &vo->nParam})
        *field = static_cast<uint32_t>(in.i32());
    MapDetailEvent::fire(CountryBuildEvent::RESPOND_MAP_MONSTER_DATA, vo);
}

}  // namespace game
