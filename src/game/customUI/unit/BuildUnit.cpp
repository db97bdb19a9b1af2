/*
 * Shows a placeholder picture, swaps it for the level's own picture when the atlas has one, and
 * then requests the frames of an optional effect clip. The frames come back through a callback
 * that may outlive the request, so it holds the unit weakly and compares a shared counter with the
 * value captured at the request. The completion event follows the new picture directly when the
 * level has no effect, and follows the clip once its frames are on display.
 */
#include "game/customUI/unit/BuildUnit.h"

#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/SkinAssets.h"
#include "engine/loading/MovieClipManager.h"
#include "game/common/BuildEffectLogic.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/EventType.h"
#include "runtime/anim/Juggler.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"

namespace game {
namespace {

// An empty name and an atlas that is not there yet both give null, so the caller has one case to
// handle.
rt::TexturePtr mapPicture(const std::string& name) {
    const auto& store = engine::Pools::isoAssetsManager;
    if (name.empty() || !store) return nullptr;
    return store->getTexture(name);
}

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

}  // namespace

BuildUnit::BuildUnit() {
    showDefault();
}

BuildUnit::~BuildUnit() = default;

// The picture goes in at index 0, which keeps it beneath a clip that is already a child.
void BuildUnit::showDefault() {
    if (_picture && _isDefault) return;
    if (_picture) {
        _picture->removeFromParent();
        _picture->dispose();
    }
    _picture = engine::SkinAssets::image(DEFAULT_PICTURE);
    _isDefault = true;
    addChildAt(_picture, 0);
}

void BuildUnit::changeIcon(uint32_t type, uint32_t level) {
    if (_disposed) return;
    // Going back to the default before the lookup means a missing row or texture cannot leave the
    // previous building's picture on display.
    showDefault();
    auto row = BuildEffectLogic::getBuildLevelData(type, level);
    if (!row) return;
    rt::TexturePtr texture = mapPicture(row->icon);
    if (!texture) {
        dispatchEventWith(EventType::BUILD_UNIT_COMPLETE);
        return;
    }
    _picture->removeFromParent();
    _picture->dispose();
    _picture = std::make_shared<rt::Image>(texture);
    _isDefault = false;
    addChildAt(_picture, 0);
    removeClip();
    // If one request captures 1 and the next raises the counter to 2, late frames of the first
    // fail the comparison and add no clip.
    const uint32_t generation = ++*_generation;

    if (row->buildEffect == 0) {
        dispatchEventWith(EventType::BUILD_UNIT_COMPLETE);
        return;
    }
    auto data = MyStaticData::current();
    auto effect = data ? data->effectTable().get(row->buildEffect) : nullptr;
    if (!effect) return;
    const std::string path = AssetsPathConfig::EFFECT_PATH + std::to_string(effect->id);
    if (!engine::Pools::movieClipManager) return;
    // A weak pointer lets the unit die while its frames load. shared_from_this needs the unit to
    // be owned by a shared_ptr already.
    std::weak_ptr<BuildUnit> self = std::static_pointer_cast<BuildUnit>(shared_from_this());
    std::weak_ptr<uint32_t> current = _generation;
    // The row's offsets are negated: an offsetsY of -12 puts the clip at y 12, and getMcY then
    // returns -12.
    const double x = -finiteOrZero(row->offsetsX), y = -finiteOrZero(row->offsetsY);
    engine::MovieClipManager::getMovieClipTextures(
        path, [self, current, generation, effect, x, y, path](const auto& frames, const std::any&) {
            auto unit = self.lock();
            auto now = current.lock();
            if (!unit || unit->_disposed || !now || *now != generation || frames.empty()) return;
            auto clip = std::make_shared<rt::MovieClip>(frames, effect->fps > 0 ? double(effect->fps) : 12.0);
            clip->setLoop(effect->loop == 1);
            clip->setPivotX(effect->pivotX);
            clip->setPivotY(effect->pivotY);
            clip->setX(x);
            clip->setY(y);
            clip->setTouchable(false);
            unit->_clip = clip;
            unit->_clipPath = path;  // its use is given back with the clip
            unit->addChild(clip);
            if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(clip);
            unit->dispatchEventWith(EventType::BUILD_UNIT_COMPLETE);
        });
}

// The clip leaves the juggler before it is disposed, so no frame tick reaches a disposed clip.
// Clearing the path keeps a second call from giving the same use back twice.
void BuildUnit::removeClip() {
    if (_clip) {
        _clip->stop();
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_clip);
        _clip->removeFromParent();
        _clip->dispose();
        _clip.reset();
    }
    if (!_clipPath.empty()) {
        engine::MovieClipManager::removeMovieclip(_clipPath);
        _clipPath.clear();
    }
}

double BuildUnit::getWidth() const {
    return _picture ? _picture->width() : 0;
}

double BuildUnit::getHeight() const {
    return _picture ? _picture->height() : 0;
}

double BuildUnit::getMcY() const {
    return _clip && _clip->y() > 0 ? -_clip->y() : 0;
}

void BuildUnit::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Frames still on their way now fail the counter check as well as the disposed check.
    ++*_generation;
    removeClip();
    _picture.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
