#pragma once

#include <functional>
#include <optional>

#include "runtime/geom/Point.h"
#include "runtime/input/Gesture.h"

namespace rt {

// Recognises a tap on its target: a touch that began on the target (or a
// child of it) and ends less than the gesture's maximum distance (by default
// MAX_DISTANCE stage units) from where it began, inside the target's bounds
// on the stage, while no pinch is going on (PinchZoomGesture::isPinching).
// The callback gets the ending touch; the gesture also dispatches
// GESTURE_RECOGNIZED with it.
class TapGesture : public Gesture {
public:
    using Callback = std::function<void(const Touch&)>;
    static constexpr double MAX_DISTANCE = 24;

    explicit TapGesture(const std::shared_ptr<DisplayObject>& target, Callback callback = {},
                        double maxDistance = MAX_DISTANCE);

    double maxDistance() const { return _maxDistance; }

    const Callback& callback() const { return _callback; }
    void setCallback(Callback callback) { _callback = std::move(callback); }

    void dispose() override;

protected:
    void onTouch(const TouchEvent& event) override;
    void reset() override { _tracking.reset(); }

private:
    struct Tracked {
        int id;
        Point start;
    };
    std::optional<Tracked> _tracking;
    Callback _callback;
    double _maxDistance;
};

}  // namespace rt
