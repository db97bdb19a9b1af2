#include "game/module/map/world/logic/WorldLogic.h"

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

void WorldLogic::changeMyWorldAndGoTo() {
    if (CityData::player) CountryData::getInstance().curServerGroup = CityData::player->serverGroup;
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(EventType::LOOK_OTHER_SERVER, false, false);
}

}  // namespace game
