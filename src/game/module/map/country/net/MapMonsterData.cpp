/*
 * Decodes the whole reply body into one shared record and passes it to MapDetailEvent under the
 * monster event's name, with no header taken off first.
 */
#include "game/module/map/country/net/MapMonsterData.h"

#include <memory>

#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"

namespace game {

void MapMonsterDataReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = std::make_shared<MapMonsterDataReceiveVo>(FieldsRead::record<MapMonsterDataReceiveVo>(in));
    MapDetailEvent::fire(CountryBuildEvent::RESPOND_MAP_MONSTER_DATA, vo);
}

}  // namespace game
