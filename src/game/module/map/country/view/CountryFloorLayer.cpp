#include "game/module/map/country/view/CountryFloorLayer.h"

#include "engine/isolib/IsoMap.h"
#include "game/pools/map/CountryPools.h"

namespace game {

std::shared_ptr<engine::IIsoDisplayObject> CountryFloorLayer::getIsoDisplayObject(uint32_t data) {
    auto map = _map.lock();
    std::shared_ptr<CountryFloor> floor = CountryFloorPool::getDisplay();
    floor->setFloorTexture(map ? map->getTexture(data) : nullptr);
    return floor;
}

void CountryFloorLayer::putIsoDisplayObject(const std::shared_ptr<engine::IIsoDisplayObject>& displayObject) {
    CountryFloorPool::putDisplay(std::dynamic_pointer_cast<CountryFloor>(displayObject));
}

}  // namespace game
