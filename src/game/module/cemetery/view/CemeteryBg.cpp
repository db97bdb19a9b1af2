/*
 * Builds a horizontal strip from three skin pictures, with the left one setting the height and the
 * side width.
 */
#include "game/module/cemetery/view/CemeteryBg.h"

#include <algorithm>

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

CemeteryBg::CemeteryBg(double width) : _width(width) {}

void CemeteryBg::initialize() {
    _left = engine::SkinAssets::image(SIDE);
    _right = engine::SkinAssets::image(SIDE);
    // Without both side pictures there is nothing to measure by, so the strip stays empty.
    if (!_left || !_right) return;
    const double side = _left->width(), height = _left->height();
    // The middle fills what the sides leave: 600 with sides of 100 gives 400. The lower bound of 1
    // keeps the width positive on a narrow strip.
    _middle = engine::SkinAssets::s9(MIDDLE, std::max(1.0, _width - 2 * side), height);
    addChild(_left);
    if (_middle) {
        _middle->setX(side);
        addChild(_middle);
    }
    // Mirrored about its own left edge, so it ends at the right edge.
    _right->setScaleX(-1);
    _right->setX(_width);
    addChild(_right);
    setTouchable(false);
}

void CemeteryBg::dispose() {
    _left.reset();
    _middle.reset();
    _right.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
