/*
 * Runs the scene curtain as a state machine held in static members, with two instances of the
 * class as its halves. `showLoad` places the parts and slides them in, `closed` runs the callback,
 * `hideLoad` slides them out, and `opened` takes them off the layer but keeps them for the next
 * time. `slide` drives both movements and passes on the function that ends the phase. `initParent`
 * must run before the first `showLoad`.
 */
#include "game/customUI/loading/LoadHint.h"

#include <numbers>
#include <stdexcept>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

std::shared_ptr<rt::Juggler> juggler() {
    auto juggler = engine::StageConstants::frameJuggler();
    if (!juggler) throw std::logic_error("LoadHint: no frame juggler");
    return juggler;
}

}  // namespace

LoadHint::LoadHint(bool mirrored) {
    if (!engine::Pools::swfAssetsManager) throw std::logic_error("LoadHint: the UI pack is not loaded");
    auto cloud = engine::Pools::swfAssetsManager->createImage("img_cloud");
    if (mirrored) {
        // Turned about its centre, it fills the same box, mirrored both ways.
        cloud->setPivotX(cloud->width() / 2);
        cloud->setPivotY(cloud->height() / 2);
        cloud->setRotation(std::numbers::pi);
        // With the pivot at the centre, the position must equal the pivot to keep the box at the
        // origin: a 600 by 400 cloud is placed at (300, 200) and covers 0 to 600 and 0 to 400.
        cloud->setX(cloud->pivotX());
        cloud->setY(cloud->pivotY());
    }
    addChild(cloud);
}

void LoadHint::initParent(std::shared_ptr<rt::DisplayObjectContainer> parent) {
    _parent = std::move(parent);
}

void LoadHint::makeParts() {
    if (!_left) _left = std::make_shared<LoadHint>(true);
    if (!_right) _right = std::make_shared<LoadHint>(false);
    if (!_mask) {
        // Made once, so the mask keeps the stage size of its first use.
        _mask = std::make_shared<rt::Quad>(engine::StageConstants::stageWidth,
                                           engine::StageConstants::stageHeight, 0x000000);
        _mask->setAlpha(0.5);
        _mask->setName("sceneCurtain");  // for the desktop's control input
    }
}

void LoadHint::showLoad(std::function<void()> callback) {
    // A call in any other state is dropped along with its callback, which then never runs.
    if (_state != IDLE) return;
    if (!_parent) throw std::logic_error("LoadHint: initParent has not run");
    // Runs before the state changes, so if a half cannot be made the curtain is still idle.
    makeParts();
    // Added before the halves so that it lies beneath them.
    _parent->addChild(_mask);
    _callback = std::move(callback);
    _state = CLOSING;
    const double stageWidth = engine::StageConstants::stageWidth;
    _parent->addChild(_left);
    _parent->addChild(_right);
    _left->setX(-_left->width());
    _left->setY(0);
    _right->setX(stageWidth);
    _right->setY(0);
    // On a stage 1000 wide with clouds 600 wide, the left half goes from -600 to 0 and the right
    // one from 1000 to 400, so they overlap by 200.
    slide(CLOSE_TIME, 0, stageWidth - _right->width(), &LoadHint::closed);
}

void LoadHint::hideLoad() {
    if (_state != CLOSED) {
        // Only a request made while closing is remembered; when idle or opening, the flag is set
        // to false.
        _openWhenClosed = _state == CLOSING;
        return;
    }
    _state = OPENING;
    slide(OPEN_TIME, -_left->width(), engine::StageConstants::stageWidth, &LoadHint::opened);
}

void LoadHint::slide(double time, double leftX, double rightX, void (*onEnd)()) {
    // Removes the tweens of an earlier slide, so they neither move the halves any more nor report
    // their end.
    stopTweens();
    auto jug = juggler();
    _leftTween = jug->tween(_left, time, {{"x", leftX}}, rt::Transitions::EASE_IN);
    _rightTween = jug->tween(_right, time, {{"x", rightX}}, rt::Transitions::EASE_IN);
    // Both tweens take the same time, so one completion callback is enough to end the phase once.
    _rightTween->setOnComplete([onEnd] { onEnd(); });
}

void LoadHint::closed() {
    if (_state != CLOSING) return;
    // Set before the callback, so that a `hideLoad` called inside it opens the curtain at once. A
    // remembered request then finds the state OPENING and starts no second slide.
    _state = CLOSED;
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
    const bool open = _openWhenClosed;
    _openWhenClosed = false;
    if (open) hideLoad();
}

void LoadHint::opened() {
    if (_state != OPENING) return;
    _state = IDLE;
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_left), rt::DisplayObjectPtr(_right), rt::DisplayObjectPtr(_mask)})
        part->removeFromParent();
}

void LoadHint::stopTweens() {
    // Asks the stage directly instead of `juggler()`, which would throw, so a reset also works
    // without a frame juggler.
    if (auto jug = engine::StageConstants::frameJuggler()) {
        if (_leftTween) jug->remove(_leftTween);
        if (_rightTween) jug->remove(_rightTween);
    }
    _leftTween.reset();
    _rightTween.reset();
}

void LoadHint::resetForTests() {
    stopTweens();
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_left), rt::DisplayObjectPtr(_right), rt::DisplayObjectPtr(_mask)})
        if (part) part->removeFromParent();
    _parent.reset();
    _left.reset();
    _right.reset();
    _mask.reset();
    _state = IDLE;
    _openWhenClosed = false;
    _callback = nullptr;
}

}  // namespace game
