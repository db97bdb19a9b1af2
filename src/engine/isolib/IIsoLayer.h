#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/IBaseSprite.h"

namespace engine {

// A layer of an iso map: the map hands it its cell array (if any), updates
// it once a frame and then sorts its children by depth when it asks for it.
class IIsoLayer : public IBaseSprite {
public:
    // The layer's cells, row-major: cell (column x, row y) at y * numRows + x.
    virtual void setData(const std::vector<uint32_t>& data) = 0;
    virtual void update() = 0;
    virtual bool isSort() const = 0;
};

}  // namespace engine
