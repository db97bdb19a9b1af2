#include "game/module/map/city/CityMap.h"

#include "game/data/type/EventType.h"

namespace game {

CityMap::CityMap() : MapScene(EventType::CITY_LOAD_COMPLETE) {}

}  // namespace game
