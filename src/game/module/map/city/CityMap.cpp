/*
 * Raises the laid-out flag first and asks for the tutorial progress second, because that request
 * depends on the flag.
 */
#include "game/module/map/city/CityMap.h"

#include "game/core/SystemInitNetLogic.h"
#include "game/data/type/EventType.h"
#include "game/module/map/city/data/CityTempData.h"

namespace game {

CityMap::CityMap() : MapScene(EventType::CITY_LOAD_COMPLETE) {}

void CityMap::laidOut() {
    CityTempData::getInstance().isMapLayed = true;
    SystemInitNetLogic::requestNoob();
}

}  // namespace game
