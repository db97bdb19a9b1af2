/*
 * Reads a holy land reply in one pass and fires it as an event whose std::any payload is a
 * std::shared_ptr<MapHolyDataReceiveVo>, the type a listener must cast to.
 */
#include "game/module/map/country/net/MapHolyData.h"

#include <memory>

#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/net/MapDetailEvent.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"

namespace game {

void MapHolyDataReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto vo = std::make_shared<MapHolyDataReceiveVo>(FieldsRead::record<MapHolyDataReceiveVo>(in));
    MapDetailEvent::fire(CountryBuildEvent::RESPOND_MAP_HOLY_DATA, vo);
}

}  // namespace game
