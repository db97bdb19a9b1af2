#include "game/module/map/country/CountryMap.h"

#include "game/data/type/EventType.h"

namespace game {

CountryMap::CountryMap() : MapScene(EventType::COUNTRY_LOAD_COMPLETE) {}

}  // namespace game
