#include "runtime/input/TapGesture.h"

#include "runtime/display/Stage.h"
#include "runtime/input/PinchZoomGesture.h"
#include "runtime/input/TouchClaims.h"

namespace rt {

TapGesture::TapGesture(const std::shared_ptr<DisplayObject>& target, Callback callback, double maxDistance)
    : Gesture(target), _callback(std::move(callback)), _maxDistance(maxDistance) {}

void TapGesture::dispose() {
    _callback = nullptr;
    Gesture::dispose();
}

void TapGesture::onTouch(const TouchEvent& event) {
    DisplayObject* owner = target();
    if (!owner) return;
    if (!_tracking) {
        // One finger at a time: the first that begins on the target.
        if (const Touch* began = event.getTouch(owner, TouchPhase::BEGAN))
            _tracking = Tracked{began->id(), Point{began->globalX(), began->globalY()}};
        return;
    }
    const Touch* touch = event.getTouch(owner, std::nullopt, _tracking->id);
    if (!touch || touch->phase() != TouchPhase::ENDED) return;
    Point start = _tracking->start;
    _tracking.reset();

    Point end{touch->globalX(), touch->globalY()};
    if (Point::distance(start, end) >= _maxDistance) return;
    if (PinchZoomGesture::isPinching()) return;
    Stage* stage = owner->stage();
    // A touch a scroll container dragged scrolled: it is no tap (TouchClaims).
    if (!stage || TouchClaims::isClaimed(*owner, touch->id()) || !owner->getBounds(stage).contains(end))
        return;

    // Copies: the callback may dispose this gesture or the target.
    Touch recognised = *touch;
    Callback callback = _callback;
    if (callback) callback(recognised);
    if (!isDisposed()) dispatchEventWith(GESTURE_RECOGNIZED, false, recognised);
}

}  // namespace rt
