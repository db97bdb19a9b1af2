#pragma once

#include "engine/isolib/IsoSprite.h"

namespace game {

// One ground tile of the country map: the kit's cell sprite, except that it
// takes touches: the ground is what the finger drags and taps, and the map's
// gestures hear of a touch only through what lies under it.
class CountryFloor : public engine::IsoSprite {
public:
    explicit CountryFloor(uint32_t tileHeight) : IsoSprite(tileHeight) { setTouchable(true); }

    void setFloorTexture(rt::TexturePtr texture) override {
        IsoSprite::setFloorTexture(std::move(texture));
        _grown = 0;
    }
    // Scaled, a diamond's slanted edges lose their outer pixels and the
    // neighbours no longer meet: the picture grows by `by` map pixels on the
    // left and right and half that above and below (the diamond's own
    // proportions), so that neighbours overlap by a pixel on the screen.
    void growFloor(double by) {
        const auto& picture = floor();
        if (!picture || !picture->texture() || by == _grown) return;
        const double change = by - _grown;
        picture->setX(picture->x() - change);
        picture->setY(picture->y() - change / 2);
        picture->readjustSize(picture->texture()->width() + 2 * by, picture->texture()->height() + by);
        _grown = by;
    }

private:
    double _grown = 0;
};

}  // namespace game
