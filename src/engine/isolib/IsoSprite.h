#pragma once

#include <cstdint>
#include <memory>

#include "engine/isolib/BaseSpriteWith.h"
#include "engine/isolib/IIsoDisplayObject.h"
#include "runtime/display/Image.h"

namespace engine {

// The base of objects placed in map cells: a floor picture from the shared
// floor-image pool, standing on the cell's bottom edge. Not touchable.
class IsoSprite : public BaseSpriteWith<IIsoDisplayObject> {
public:
    explicit IsoSprite(uint32_t tileHeight);

    uint32_t tileHeight() const { return _tileHeight; }
    const std::shared_ptr<rt::Image>& floor() const { return _floor; }

    // Takes a floor image from the pool on first use, shows the texture at
    // its own size and stands it on the cell: x = (2 * height - width) / 2
    // rounded down, y = tile height - height.
    void setFloorTexture(rt::TexturePtr texture) override;
    void moveFloor(double x, double y);
    void addToStage() override {}
    void removeFromStage() override {}

    // Takes the children off and gives the floor image back to the pool.
    void removeAll() override;
    void dispose() override;

private:
    uint32_t _tileHeight;
    std::shared_ptr<rt::Image> _floor;
};

}  // namespace engine
