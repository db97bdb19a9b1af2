#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/isolib/IsoSprite.h"
#include "runtime/geom/Point.h"

namespace rt {
class Image;
}

namespace game {

// The sprite of one building slot, or of one piece of the city wall: the
// building's picture as its floor picture, standing on the slot's anchor.
// It answers taps on its pictures (the building layer listens).
class CityBuild : public engine::IsoSprite {
public:
    explicit CityBuild(uint32_t tileHeight);

    // The building's 64-bit id in decimal, "" when it has none.
    std::string idBuild;
    uint32_t index = 0;
    uint32_t type = 0;
    // Wall pieces: the piece's ordinal within the wall, in decimal; "" for buildings.
    std::string wallName;
    // The type may be put on an empty plot.
    uint32_t canBuild = 0;
    // The city-hall level the type's first level asks for.
    uint32_t preLevel = 0;
    uint32_t level = 0;
    uint32_t defaultType = 0;

    bool isLock() const { return _isLock; }
    bool isWall() const { return !wallName.empty(); }
    // Any write re-evaluates the lock: a building beyond the city hall whose
    // type is not offered on plots is locked at level 1 while no city hall of
    // `preLevel` stands; a locked building shows the lock over its picture.
    void setStatus(uint32_t status);
    const std::shared_ptr<rt::Image>& lockImage() const { return _lock; }

    // The picture; a missing one leaves the picture as it was.
    void setPicture(const rt::TexturePtr& texture);
    // Where the picture's top-left stands from the anchor; the lock follows.
    void setPictureOffset(double x, double y);
    // Whether `object` is one of this sprite's pictures (building or lock).
    bool ownsPicture(const rt::DisplayObject* object) const;

    void dispose() override;

private:
    void placeLock();

    bool _isLock = false;
    std::optional<rt::Point> _offset;
    std::shared_ptr<rt::Image> _lock;
};

}  // namespace game
