/*
 * Keeps a building's picture and its lock aligned whichever arrives first. A new picture, a new
 * offset and a status that locks all lead to placeLock(), which centres the lock on the current
 * floor picture and does nothing while either is absent.
 */
#include "game/module/map/city/view/CityBuild.h"

#include "engine/core/Pools.h"
#include "game/module/city/logic/CityLogic.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr const char* LOCK_PICTURE = "img_lock";

std::shared_ptr<rt::Image> lockPicture() {
    const auto& pack = engine::Pools::swfAssetsManager;
    if (!pack || !pack->hasElement(LOCK_PICTURE)) return nullptr;
    auto image = pack->createImage(LOCK_PICTURE);
    return image;
}

}  // namespace

CityBuild::CityBuild(uint32_t tileHeight) : IsoSprite(tileHeight) {
    // The sprite takes taps on its pictures; the building layer sorts them out.
    setTouchable(true);
}

void CityBuild::setPicture(const rt::TexturePtr& texture) {
    if (!texture) return;
    setFloorTexture(texture);
    // A new picture keeps the offset it was given (the logout reset changes pictures only).
    if (_offset) moveFloor(_offset->x, _offset->y);
    placeLock();
}

void CityBuild::setPictureOffset(double x, double y) {
    _offset = rt::Point{x, y};
    moveFloor(x, y);
    placeLock();
}

void CityBuild::setStatus(uint32_t) {
    _isLock = false;
    // Reads the public fields, so they must be set before the status. Index 2 at level 1 with
    // canBuild 0 and preLevel 5 is locked until isHaveBuild(1, 5) holds; at level 2 it is not.
    if (index > 1 && canBuild == 0 && level == 1) _isLock = !CityLogic::isHaveBuild(1, preLevel);
    if (!_isLock) {
        if (_lock) _lock->removeFromParent();
        return;
    }
    if (!_lock) _lock = lockPicture();
    if (!_lock) return;
    addChild(_lock);
    // Placed after addChild, because placeLock() skips a lock without a parent.
    placeLock();
}

void CityBuild::placeLock() {
    if (!_lock || !_lock->parent() || !floor()) return;
    const auto& picture = floor();
    // A picture 200 wide at x -100 puts a lock 40 wide at -100 + 80 = -20, centred on 0.
    _lock->setX(picture->x() + (picture->width() - _lock->width()) / 2);
    _lock->setY(picture->y() + (picture->height() - _lock->height()) / 2);
}

bool CityBuild::ownsPicture(const rt::DisplayObject* object) const {
    return object && ((floor() && object == floor().get()) || (_lock && object == _lock.get()));
}

void CityBuild::dispose() {
    if (_lock) _lock->dispose();
    _lock.reset();
    IsoSprite::dispose();
}

}  // namespace game
