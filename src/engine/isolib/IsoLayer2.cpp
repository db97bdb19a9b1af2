/*
 * Culls the cells of a staggered layer against the part of the map on view. cullWindow derives a
 * pixel window and a block of cells around the viewport's centre; checkSpriteVisibilites walks
 * that block, tests each filled cell's pixel point and passes the result to cullCell. Without a
 * live map, cells or a tile height the pass does nothing.
 */
#include "engine/isolib/IsoLayer2.h"

#include <algorithm>

#include "engine/isolib/IsoMap.h"
#include "engine/isolib/IsoUtils.h"

namespace engine {

rt::Point IsoLayer2::cellPoint(uint32_t x, uint32_t y) const {
    rt::Point p = IsoUtils::isoToScreen2({double(x), double(y)}, _tileHeight);
    return {double(IsoUtils::toInt(p.x)), double(IsoUtils::toInt(p.y))};
}

std::optional<IsoLayer2::Window> IsoLayer2::cullWindow() const {
    auto map = _map.lock();
    if (!map || !hasCells() || map->tileHeight() == 0) return std::nullopt;
    const uint32_t tileHeight = map->tileHeight();
    // Two tiles' height of margin keeps tall pictures of cells just outside the view.
    const rt::Rectangle area = map->shownArea(2.0 * tileHeight * 2);
    Window window{};
    window.left = area.left();
    window.right = area.right();
    window.top = area.top();
    window.bottom = area.bottom();
    const double w2 = map->camera()->width() / 2.0, h2 = map->camera()->height() / 2.0;

    rt::Point cell = IsoUtils::screenToIso2(globalToLocal({w2, h2}), tileHeight);
    const int64_t i = int64_t(cell.x), j = int64_t(cell.y);
    // On a large enough map a centre column of 5 gives columns 0 to 34; a centre far outside
    // leaves x0 >= x1, an empty range.
    window.x0 = std::max<int64_t>(0, i - SCAN_HALF);
    window.x1 = std::min<int64_t>(_numRows, i + SCAN_HALF);
    window.y0 = std::max<int64_t>(0, j - SCAN_HALF);
    window.y1 = std::min<int64_t>(_numCols, j + SCAN_HALF);
    return window;
}

void IsoLayer2::checkSpriteVisibilites() {
    std::optional<Window> window = cullWindow();
    if (!window) return;
    for (int64_t x = window->x0; x < window->x1; ++x) {
        for (int64_t y = window->y0; y < window->y1; ++y) {
            uint32_t value = cellValue(uint32_t(x), uint32_t(y));
            if (value == 0) continue;
            const bool inside = window->contains(cellPoint(uint32_t(x), uint32_t(y)));
            // Only a cell inside the window asks for a record; one outside is just looked up, and
            // without a record it has nothing to hide.
            IsoLayerData* r =
                inside ? &record(uint32_t(x), uint32_t(y)) : findRecord(uint32_t(x), uint32_t(y));
            if (!r) continue;
            cullCell(*r, value, inside, true);
            // Comes last, since r points at the record this may drop.
            dropIfEmpty(recordIndex(uint32_t(x), uint32_t(y)));
        }
    }
}

}  // namespace engine
