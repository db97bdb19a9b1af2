#include "engine/isolib/IsoSprite.h"

#include <cmath>

#include "engine/isolib/IsoImagePool.h"

namespace engine {

IsoSprite::IsoSprite(uint32_t tileHeight) : _tileHeight(tileHeight) {
    setTouchable(false);
}

void IsoSprite::setFloorTexture(rt::TexturePtr texture) {
    if (!_floor) {
        _floor = IsoImagePool::getImage();
        addChild(_floor);
    }
    double width = texture ? texture->width() : 0;
    double height = texture ? texture->height() : 0;
    _floor->setTexture(std::move(texture));
    _floor->readjustSize(width, height);
    // Twice the picture's own height, not the tile width: a picture of
    // 2h x h sits at the cell's corner, a taller one stands on its bottom edge.
    _floor->setX(std::floor((2 * height - width) / 2));
    _floor->setY(double(_tileHeight) - height);
}

void IsoSprite::moveFloor(double x, double y) {
    if (!_floor) return;
    _floor->setX(x);
    _floor->setY(y);
}

void IsoSprite::removeAll() {
    BaseSprite::removeAll();
    if (_floor) IsoImagePool::putImage(std::move(_floor));
    _floor.reset();
}

void IsoSprite::dispose() {
    BaseSprite::dispose();
    removeAll();
}

}  // namespace engine
