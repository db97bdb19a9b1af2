/*
 * Turns the distance between two fingers into one scale for both axes of the target. The first
 * event of a new pair only records a baseline; later movements are measured against it, and the
 * callback runs after the scale is set. Movements also stamp a static time shared by all
 * instances, which isPinching reads.
 */
#include "runtime/input/PinchZoomGesture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/app/Clock.h"

namespace rt {

PinchZoomGesture::PinchZoomGesture(const std::shared_ptr<DisplayObject>& target, double minScale,
                                   double maxScale)
    : Gesture(target), _minScale(minScale), _maxScale(maxScale) {
    if (!std::isfinite(minScale) || !std::isfinite(maxScale) || minScale <= 0 || minScale > maxScale)
        throw std::invalid_argument("PinchZoomGesture: the scale limits must be positive and ordered");
}

bool PinchZoomGesture::isPinching() {
    return _lastPinchMs && Clock::millis() - *_lastPinchMs < PINCH_HOLD_MS;
}

void PinchZoomGesture::resetForTests() {
    _lastPinchMs.reset();
}

void PinchZoomGesture::dispose() {
    _onZoom = nullptr;
    Gesture::dispose();
}

void PinchZoomGesture::onTouch(const TouchEvent& event) {
    DisplayObject* owner = target();
    if (!owner) return;
    std::vector<const Touch*> touches = event.getTouches(owner);
    // A lifted finger is still listed in its last event and must not count towards the pair.
    std::erase_if(touches, [](const Touch* t) {
        return t->phase() == TouchPhase::ENDED || t->phase() == TouchPhase::HOVER;
    });
    if (touches.size() != 2) {
        _start.reset();
        return;
    }
    const Touch& a = *touches[0];
    const Touch& b = *touches[1];
    double distance = Point::distance({a.globalX(), a.globalY()}, {b.globalX(), b.globalY()});
    if (!_start || _start->idA != a.id() || _start->idB != b.id()) {
        // A new pair: measure from where the fingers are now.
        _start = Start{a.id(), b.id(), distance, owner->scaleX()};
        return;
    }
    if (a.phase() != TouchPhase::MOVED && b.phase() != TouchPhase::MOVED) return;
    // Stamped before the scale is worked out, so a pinch held at a limit still keeps the flag up.
    _lastPinchMs = Clock::millis();
    // Fingers that met give no ratio; the next movement measures afresh.
    if (_start->distance <= 0 || !std::isfinite(distance)) {
        _start->distance = distance;
        return;
    }
    // The small allowance keeps 1.23 from flooring to 1.22 through binary fractions.
    double scale = std::floor(_start->scale * distance / _start->distance * 100 + 1e-9) / 100;
    // From scale 1, fingers going from 200 to 250.5 apart give 1.2525, floored to 1.25. Clamping
    // after the rounding lets a limit such as 0.333 be reached exactly.
    scale = std::clamp(scale, _minScale, _maxScale);
    if (scale == owner->scaleX() && scale == owner->scaleY()) return;
    owner->setScaleX(scale);
    owner->setScaleY(scale);
    if (_onZoom) {
        // The callback may dispose this gesture, which clears _onZoom while it runs.
        auto callback = _onZoom;
        callback(scale);
    }
}

}  // namespace rt
