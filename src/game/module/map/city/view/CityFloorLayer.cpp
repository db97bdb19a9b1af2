/*
 * Fills the background in one pass when the cell data arrives, taking a pooled tile for each cell
 * with a non-zero value.
 */
#include "game/module/map/city/view/CityFloorLayer.h"

#include "engine/isolib/IsoMap.h"
#include "game/module/map/pools/CityPools.h"

namespace game {

CityFloorLayer::CityFloorLayer(const std::shared_ptr<engine::IsoMap>& map) : IsoLayer2(map) {
    _isSort = false;
    setTouchable(false);
}

void CityFloorLayer::initData() {
    IsoLayer2::initData();
    // The layer holds its map weakly; without the map there are no textures to ask for, so no
    // tiles are made.
    auto map = _map.lock();
    if (!map) return;
    for (uint32_t x = 0; x < _numRows; ++x) {
        for (uint32_t y = 0; y < _numCols; ++y) {
            const uint32_t id = cellValue(x, y);
            if (id == 0) continue;
            const rt::Point at = cellPoint(x, y);
            std::shared_ptr<CityFloor> tile = CityFloorPool::getDisplay();
            tile->setFloorTexture(map->getTexture(id));
            tile->setX(at.x);
            tile->setY(at.y);
            addChild(tile);
        }
    }
}

}  // namespace game
