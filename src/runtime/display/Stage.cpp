/*
 * Keeps three kinds of state beside the display tree: a list of overlays, a queue of objects to
 * dispose, and the record of what was last drawn. Changes set a flag through markChanged, and
 * requiresRedraw weighs that flag with two global counters that markDrawn last recorded. Calling
 * markDrawn before render matters, because a change made while drawing then still counts for the
 * next frame.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/input/TouchClaims.h"

namespace rt {

Stage::Stage(double stageWidth, double stageHeight, uint32_t color)
    : _stageWidth(stageWidth), _stageHeight(stageHeight), _color(color & 0xffffff) {
    _isStage = true;
}

Stage::~Stage() {
    // Overlays are shared and may outlive the stage, so their raw back pointer is cleared here
    // rather than left dangling.
    for (auto& overlay : _overlays) overlay->_overlayOf = nullptr;
}

void Stage::setStageWidth(double value) {
    _stageWidth = value;
    markChanged();
}

void Stage::setStageHeight(double value) {
    _stageHeight = value;
    markChanged();
}

void Stage::setColor(uint32_t rgb) {
    _color = rgb;
    markChanged();
}

bool Stage::requiresRedraw() const {
    return _changed || Texture::pixelChanges() != _drawnPixelChanges ||
           DisplayObject::redrawsEverywhere() != _drawnRedrawsEverywhere;
}

void Stage::markDrawn() {
    _changed = false;
    _drawnPixelChanges = Texture::pixelChanges();
    _drawnRedrawsEverywhere = DisplayObject::redrawsEverywhere();
}

void Stage::advanceTime(double passedTime) {
    EnterFrameEvent event(passedTime);
    broadcastEvent(event);
}

void Stage::dispatchKeyboardEvent(KeyboardEvent& event) {
    broadcastEvent(event);
}

void Stage::addOverlay(DisplayObjectPtr object) {
    if (!object) throw std::invalid_argument("Overlay cannot be null");
    // Adding an object that is already an overlay moves it to the top instead of listing it twice.
    // The by-value parameter keeps it alive while the list drops its own reference.
    removeOverlay(object.get());
    object->_overlayOf = this;
    _overlays.push_back(std::move(object));
    markChanged();
}

void Stage::removeOverlay(const DisplayObject* object) {
    std::erase_if(_overlays, [&](const DisplayObjectPtr& o) {
        if (o.get() != object) return false;
        o->_overlayOf = nullptr;
        markChanged();
        return true;
    });
}

void Stage::disposeLater(DisplayObjectPtr object) {
    if (object) _deferred.push_back(std::move(object));
}

void Stage::flushDeferred() {
    // Disposing may queue more (a panel closing its children); those go in this flush too.
    while (!_deferred.empty()) {
        // Moved out before the loop, since a dispose that calls disposeLater would otherwise grow
        // the vector being iterated. The batch also keeps each object alive after its parent lets
        // go of it.
        std::vector<DisplayObjectPtr> batch = std::move(_deferred);
        _deferred.clear();
        for (auto& object : batch) {
            object->removeFromParent();
            object->dispose();
        }
    }
}

DisplayObject* Stage::hitTest(const Point& localPoint) {
    if (!visible() || !touchable()) return nullptr;
    // The edges count as inside: with a width of 800, x = 800 still hits and x = 800.5 gives
    // nullptr.
    if (localPoint.x < 0 || localPoint.x > _stageWidth || localPoint.y < 0 || localPoint.y > _stageHeight)
        return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(localPoint);
    return hit ? hit : this;
}

void Stage::render(RenderSupport& support, const RenderState& state) {
    DisplayObjectContainer::render(support, state);
    // Iterates over a copy, so an overlay added or removed during drawing cannot invalidate the
    // loop.
    std::vector<DisplayObjectPtr> overlays = _overlays;
    for (const auto& overlay : overlays) overlay->renderFromParent(support, state);
}

void Stage::dispose() {
    if (isDisposed()) return;
    for (auto& overlay : _overlays) {
        overlay->_overlayOf = nullptr;
        overlay->dispose();
    }
    _overlays.clear();
    _deferred.clear();
    TouchClaims::releaseAll(*this);
    DisplayObjectContainer::dispose();
}

}  // namespace rt
