#pragma once

#include "engine/isolib/IsoSprite.h"

namespace game {

// One picture tile of the home city's background, its top-left corner on
// the sprite's origin.
class CityFloor : public engine::IsoSprite {
public:
    explicit CityFloor(uint32_t tileHeight) : IsoSprite(tileHeight) {}

    void setFloorTexture(rt::TexturePtr texture) override {
        IsoSprite::setFloorTexture(std::move(texture));
        moveFloor(0, 0);
    }
};

}  // namespace game
