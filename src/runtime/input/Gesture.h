#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/input/TouchEvent.h"

namespace rt {

// The shared part of the touch gesture recognisers: a target whose touch
// events (its own and its children's) they read while enabled. The target is
// held weakly, so a view may keep its gesture without keeping itself alive.
class Gesture : public EventDispatcher {
public:
    // Dispatched with the recognising touch (a `Touch`) as its data.
    static constexpr const char* GESTURE_RECOGNIZED = "gestureRecognized";

    // Starts enabled; a null target throws std::invalid_argument.
    explicit Gesture(const std::shared_ptr<DisplayObject>& target);
    ~Gesture() override;

    // The target, or nullptr once it is gone or the gesture is disposed.
    DisplayObject* target() const { return _target.lock().get(); }

    bool enabled() const { return _enabled; }
    // Adds or removes the touch listener, only when the value changes. A
    // disabled gesture forgets what it was tracking.
    void setEnabled(bool value);

    // Stops listening and lets go of the target for good.
    virtual void dispose();
    bool isDisposed() const { return _disposed; }

protected:
    virtual void onTouch(const TouchEvent& event) = 0;
    // Forgets the touches being tracked (when disabled or disposed).
    virtual void reset() {}

private:
    std::weak_ptr<DisplayObject> _target;
    ScopedListener _listener;
    bool _enabled = false;
    bool _disposed = false;
};

}  // namespace rt
