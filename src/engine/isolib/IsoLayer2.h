#pragma once

#include <optional>

#include "engine/isolib/IsoLayer.h"

namespace engine {

// A grid layer of a staggered map. Its records are keyed by column, then
// row; a cell's object gets its stage hooks as it enters and leaves the
// culling window.
class IsoLayer2 : public IsoLayer {
public:
    // The scan block around the centre cell, in cells either way.
    static constexpr int64_t SCAN_HALF = 30;

    explicit IsoLayer2(const std::shared_ptr<IsoMap>& map) : IsoLayer(map) {}

protected:
    // This frame's culling window in layer pixels (points strictly inside
    // are shown) and the block of cells to visit around the centre cell,
    // clamped to the map; none before the data came. Subclasses that
    // replace the pass use the same window.
    struct Window {
        double left, top, right, bottom;
        int64_t x0, x1, y0, y1;  // columns [x0, x1), rows [y0, y1)
        bool contains(const rt::Point& p) const {
            return left < p.x && p.x < right && top < p.y && p.y < bottom;
        }
    };
    std::optional<Window> cullWindow() const;

    void checkSpriteVisibilites() override;
    size_t recordIndex(uint32_t x, uint32_t y) const override { return size_t(x) * _numCols + y; }
    rt::Point cellPoint(uint32_t x, uint32_t y) const override;
};

}  // namespace engine
