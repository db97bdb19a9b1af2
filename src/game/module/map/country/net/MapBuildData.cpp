/*
 * Reads a city detail reply in one pass and fires it as an event whose std::any payload is a
 * std::shared_ptr<MapBuildDataReceiveVo>, the type a listener must cast to.
 */
#include "game/module/map/country/net/MapBuildData.h"

#include <memory>

#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"

namespace game {

void MapBuildDataReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = std::make_shared<MapBuildDataReceiveVo>(FieldsRead::record<MapBuildDataReceiveVo>(in));
    MapDetailEvent::fire(CountryBuildEvent::RESPOND_MAP_BUILD_DATA, vo);
}

}  // namespace game
