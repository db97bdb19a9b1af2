#include "engine/isolib/IsoLayer2.h"

#include <algorithm>

#include "engine/isolib/IsoMap.h"
#include "engine/isolib/IsoUtils.h"

namespace engine {

void IsoLayer2::initData() {
    auto map = _map.lock();
    if (!map) return;
    const uint32_t h = map->tileHeight();
    _layerDatas.assign(size_t(_numRows) * _numCols, {});
    for (uint32_t x = 0; x < _numRows; ++x) {
        for (uint32_t y = 0; y < _numCols; ++y) {
            rt::Point p = IsoUtils::isoToScreen2({double(x), double(y)}, h);
            IsoLayerData& record = _layerDatas[recordIndex(x, y)];
            record.x = IsoUtils::toInt(p.x);
            record.y = IsoUtils::toInt(p.y);
        }
    }
}

void IsoLayer2::checkSpriteVisibilites() {
    auto map = _map.lock();
    if (!map || _layerDatas.empty()) return;
    const IsoCamera& camera = *map->camera();
    const uint32_t tileHeight = map->tileHeight();
    if (tileHeight == 0) return;
    const double w = camera.width(), h = camera.height();
    const double w2 = camera.width() / 2, h2 = camera.height() / 2;
    const double m = 2.0 * tileHeight * 2 / zoom();
    // Kept as the scenes were tuned with it: the window reaches w2 + m left
    // of the camera but only m right of it (likewise vertically).
    const double left = camera.x() - m - w2, top = camera.y() - m - h2;
    const double right = IsoUtils::toInt(left + w + 2 * m - w2),
                 bottom = IsoUtils::toInt(top + h + 2 * m - h2);

    rt::Point cell = IsoUtils::screenToIso2(globalToLocal({w2, h2}), tileHeight);
    const int64_t i = int64_t(cell.x), j = int64_t(cell.y);
    const int64_t x0 = std::max<int64_t>(0, i - SCAN_HALF), x1 = std::min<int64_t>(_numRows, i + SCAN_HALF);
    const int64_t y0 = std::max<int64_t>(0, j - SCAN_HALF), y1 = std::min<int64_t>(_numCols, j + SCAN_HALF);
    for (int64_t x = x0; x < x1; ++x) {
        for (int64_t y = y0; y < y1; ++y) {
            uint32_t value = cellValue(uint32_t(x), uint32_t(y));
            if (value == 0) continue;
            IsoLayerData& r = _layerDatas[recordIndex(uint32_t(x), uint32_t(y))];
            bool inside = left < r.x && r.x < right && top < r.y && r.y < bottom;
            cullCell(r, value, inside, true);
        }
    }
}

}  // namespace engine
