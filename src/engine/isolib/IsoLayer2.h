#pragma once

#include "engine/isolib/IsoLayer.h"

namespace engine {

// A grid layer of a staggered map. Its records are indexed by column, then
// row; a cell's object gets its stage hooks as it enters and leaves the
// culling window.
class IsoLayer2 : public IsoLayer {
public:
    // The scan block around the centre cell, in cells either way.
    static constexpr int64_t SCAN_HALF = 30;

    explicit IsoLayer2(const std::shared_ptr<IsoMap>& map) : IsoLayer(map) {}

protected:
    void initData() override;
    void checkSpriteVisibilites() override;
    size_t recordIndex(uint32_t x, uint32_t y) const override { return size_t(x) * _numCols + y; }
};

}  // namespace engine
