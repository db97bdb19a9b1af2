#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/geom/Point.h"

namespace game {

// What the views below the HUD ask of it, set by the HUD (which they may not
// include): where a resource's counter stands on the top bar and its pulse
// when a harvest flight lands there, the bottom bar's way out to the
// country map and the pulse of its generals button. Unset, there is no
// counter and nothing happens.
class HudHooks {
public:
    using CounterPoint = std::function<rt::Point(uint32_t code)>;
    using CounterPulse = std::function<void(uint32_t code)>;
    using GoOut = std::function<void()>;

    static inline CounterPoint counterPoint;
    static inline CounterPulse counterPulse;
    static inline GoOut goOut;
    static inline std::function<void()> generalsPulse;

    // The top bar's counter of the resource, none without a top bar.
    static std::optional<rt::Point> pointByType(uint32_t code) {
        if (!counterPoint) return std::nullopt;
        return counterPoint(code);
    }
    static void tweenIcon(uint32_t code) {
        if (counterPulse) counterPulse(code);
    }
    static void goOutToCountry() {
        if (goOut) goOut();
    }
    static void pulseGenerals() {
        if (generalsPulse) generalsPulse();
    }
    static void resetForTests() {
        counterPoint = {};
        counterPulse = {};
        goOut = {};
        generalsPulse = {};
    }
};

}  // namespace game
