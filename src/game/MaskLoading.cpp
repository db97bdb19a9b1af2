/*
 * Builds the dimming quad and its centred spinner in the constructor, and hands the rotation to
 * the shared frame juggler. The juggler lives outside this object, so dispose has to take the
 * tween back before it releases the image.
 */
#include "game/MaskLoading.h"

#include <numbers>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/app/Log.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

// Drops the fraction, then halves rounding down: 101.7 becomes 101, then 50.
double halfShift(double value) {
    return static_cast<double>(static_cast<int64_t>(value) >> 1);
}

}  // namespace

MaskLoading::MaskLoading() {
    const double width = engine::StageConstants::stageWidth;
    const double height = engine::StageConstants::stageHeight;
    _background = std::make_shared<rt::Quad>(width, height, 0x000000);
    _background->setAlpha(0.5);
    addChild(_background);

    if (engine::Pools::swfAssetsManager) _image = engine::Pools::swfAssetsManager->createImage(IMAGE);
    // The mask still works without the spinner; _image and _tween then stay null.
    if (!_image) {
        rt::traceError(std::string("MaskLoading: the UI pack has no ") + IMAGE);
        return;
    }
    // Turned about its middle, so that it spins in place in the box the layout gives it.
    const double w = _image->width(), h = _image->height();
    _image->setPivotX(w / 2);
    _image->setPivotY(h / 2);
    // Adding w / 2 makes up for the pivot: with width 960 and w 61, x is 449 + 30.5 = 479.5, and
    // the left edge sits at 449.
    _image->setX(halfShift(width - w) + w / 2);
    _image->setY(halfShift(height - h) + h / 2);
    _image->setTouchable(false);
    addChild(_image);
    if (auto juggler = engine::StageConstants::frameJuggler()) {
        _tween = juggler->tween(_image, TURN_TIME, {{"rotation", 2 * std::numbers::pi}});
        _tween->setRepeatCount(TURNS);
    }
}

void MaskLoading::dispose() {
    if (_tween) {
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_tween);
        _tween.reset();
    }
    engine::BaseSprite::dispose();
    if (_image) _image->dispose();
    _background->dispose();
    _image.reset();
}

}  // namespace game
