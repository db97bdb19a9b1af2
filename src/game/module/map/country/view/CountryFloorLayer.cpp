#include "game/module/map/country/view/CountryFloorLayer.h"

#include <cmath>

#include "engine/isolib/IsoMap.h"
#include "game/module/map/pools/CountryPools.h"

namespace game {

std::shared_ptr<engine::IIsoDisplayObject> CountryFloorLayer::getIsoDisplayObject(uint32_t data) {
    auto map = _map.lock();
    std::shared_ptr<CountryFloor> floor = CountryFloorPool::getDisplay();
    floor->setFloorTexture(map ? map->getTexture(data) : nullptr);
    floor->growFloor(_grownBy);
    return floor;
}

void CountryFloorLayer::update() {
    // A screen pixel of overlap in map pixels; at zoom 1 the pictures meet exactly as they are.
    const double z = zoom();
    const double by = z > 0 && std::fabs(z - 1) > 1e-9 ? 1 / z : 0;
    // Tiles entering the view are grown as they are made; those on view again only when the zoom changes.
    if (by != _grownBy) {
        _grownBy = by;
        for (int i = 0; i < numChildren(); ++i)
            if (auto* floor = dynamic_cast<CountryFloor*>(getChildAt(i).get())) floor->growFloor(by);
    }
    IsoLayer2::update();
}

void CountryFloorLayer::putIsoDisplayObject(const std::shared_ptr<engine::IIsoDisplayObject>& displayObject) {
    CountryFloorPool::putDisplay(std::dynamic_pointer_cast<CountryFloor>(displayObject));
}

}  // namespace game
