/*
 * Flies a spinning resource icon to a target point and reports its landing. `getItemHint` takes a
 * view from the pool and gives it its icon; the caller adds it to a layer, may set a callback, and
 * calls `start`. The tween's start, update and completion callbacks show the view, turn it and
 * call `end`, which pools it again with its image kept.
 */
#include "game/customUI/hint/ResourceHint.h"

#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/display/SkinAssets.h"
#include "game/customUI/hint/OverlayJuggler.h"
#include "game/customUI/hint/ViewPool.h"
#include "game/data/type/ResourceType.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/app/Random.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

ViewPool<ResourceHint>& pool() {
    // Never destroyed, so no pooled view is torn down at exit after the services it uses.
    static auto* views =
        new ViewPool<ResourceHint>([] { return engine::ViewBaseSkin::create<ResourceHint>(); });
    return *views;
}

}  // namespace

size_t ResourceHint::poolSize() {
    return pool().size();
}

void ResourceHint::resetForTests() {
    pool().clear();
}

void ResourceHint::initilize() {
    setTouchable(false);
    _tween = std::make_shared<rt::Tween>(nullptr, 0);
}

std::shared_ptr<ResourceHint> ResourceHint::getItemHint(uint32_t type) {
    auto view = pool().take();
    view->setType(type);
    return view;
}

void ResourceHint::setType(uint32_t value) {
    // A reused view of the same kind keeps its image. The null test is needed because `_type`
    // starts at 0 without any image behind it.
    if (value != _type || !_mImg) {
        // An empty name marks a kind without icon. The test precedes every change, so a throw
        // leaves the former image and kind in place.
        if (ResourceType::getNameByType(value, false).empty())
            throw std::invalid_argument("No resource icon for kind " + std::to_string(value));
        auto image = engine::SkinAssets::image(ResourceType::getNameByType(value));
        // The pivot at the image's middle puts that point on the view's origin, so the icon spins
        // in place: a 40 by 30 image gets the pivot (20, 15).
        image->setPivotX(image->width() / 2);
        image->setPivotY(image->height() / 2);
        if (_mImg) _mImg->removeFromParent(true);
        _mImg = image;
        _type = value;
    }
    // Needed for a kept image too, since `end` took it off the view.
    addChild(_mImg);
}

void ResourceHint::setCallBack(CallBack value, std::vector<std::any> onCompleParam) {
    _callBack = std::move(value);
    _onCompleParam = std::move(onCompleParam);
}

void ResourceHint::start(double sx, double sy, double ex, double ey, double delay) {
    setX(sx);
    setY(sy);
    setVisible(false);
    auto self = std::static_pointer_cast<ResourceHint>(shared_from_this());
    // The tween belongs to the view, so its callbacks hold the view weakly to avoid a cycle.
    std::weak_ptr<ResourceHint> weak = self;
    _tween->reset(self, 0.7, "easeIn");
    _tween->moveTo(ex, ey).setDelay(delay);
    _tween->setOnStart([weak] {
        auto view = weak.lock();
        if (!view) return;
        view->setVisible(true);
        view->setRotation(rt::Random::next() * 2 * std::numbers::pi);
        // A random value of 0.5 gives a step of 0.2 radians. It is added per tween update, not per
        // second, so the spin speed follows the frame rate.
        view->rand = 0.1 + rt::Random::next() * 0.2;
    });
    _tween->setOnUpdate([weak] {
        if (auto view = weak.lock()) view->setRotation(view->rotation() + view->rand);
    });
    _tween->setOnComplete([weak] {
        if (auto view = weak.lock()) view->end();
    });
    OverlayJuggler::get()->add(_tween);
}

void ResourceHint::end() {
    // Keeps the view alive while it leaves its parent and until it is pooled.
    auto self = std::static_pointer_cast<ResourceHint>(shared_from_this());
    removeChildren();
    removeFromParent();
    setScaleX(1);
    setScaleY(1);
    setRotation(0);
    // Callback and arguments leave the members before the call, so the next user of the view does
    // not inherit them.
    auto callBack = std::move(_callBack);
    auto params = std::move(_onCompleParam);
    _callBack = nullptr;
    _onCompleParam.clear();
    if (callBack) callBack(_type, params);
    // Comes after the callback, so a flight begun there cannot receive this view while it is still
    // ending.
    pool().put(self);
}

}  // namespace game
