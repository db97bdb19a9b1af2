/*
 * Turns a resource reply into one shared record, read from the first byte of the body, and fires
 * it through MapDetailEvent for whoever listens.
 */
#include "game/module/map/country/net/MapResourceData.h"

#include <memory>

#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"

namespace game {

void MapResourceDataReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = std::make_shared<MapResourceDataReceiveVo>(FieldsRead::record<MapResourceDataReceiveVo>(in));
    MapDetailEvent::fire(CountryBuildEvent::RESPOND_MAP_RESOURCE_DATA, vo);
}

}  // namespace game
