#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/input/Gesture.h"

namespace rt {

// Two-finger zoom of its target. While exactly two touches are on the target
// and one of them moves, the target's scale becomes its scale at the start
// of the pinch times the ratio of the fingers' distance now to their
// distance then, rounded down to steps of 0.01 and clamped to the limits.
// Measuring from the start (not from the previous move) keeps a slow pinch
// from being eaten by the rounding.
//
// Every such movement raises the process-wide pinch flag, which stays up
// until PINCH_HOLD_MS after the last movement on the virtual clock; taps and
// drags read it to stand aside.
class PinchZoomGesture : public Gesture {
public:
    static constexpr int64_t PINCH_HOLD_MS = 300;

    // Throws std::invalid_argument when the limits are not finite and
    // positive or `minScale` exceeds `maxScale`.
    PinchZoomGesture(const std::shared_ptr<DisplayObject>& target, double minScale, double maxScale);

    double minScale() const { return _minScale; }
    double maxScale() const { return _maxScale; }
    // Called after each change of the target's scale, with the new scale.
    void setOnZoom(std::function<void(double)> callback) { _onZoom = std::move(callback); }

    // Whether any pinch moved within the last PINCH_HOLD_MS.
    static bool isPinching();
    static void resetForTests();

    void dispose() override;

protected:
    void onTouch(const TouchEvent& event) override;
    void reset() override { _start.reset(); }

private:
    struct Start {
        int idA, idB;
        double distance;
        double scale;
    };
    double _minScale;
    double _maxScale;
    std::optional<Start> _start;
    std::function<void(double)> _onZoom;

    static inline std::optional<int64_t> _lastPinchMs;
};

}  // namespace rt
