#pragma once

#include <string_view>

namespace rt {

// The phases of a touch: "began" when a finger touches (or the mouse button
// goes down), "moved" when it moves, "stationary" when another touch changed
// but this one did not, "ended" when it lifts, and "hover" for the mouse
// moving with no button down.
enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, HOVER };

constexpr std::string_view touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::BEGAN:
            return "began";
        case TouchPhase::MOVED:
            return "moved";
        case TouchPhase::STATIONARY:
            return "stationary";
        case TouchPhase::ENDED:
            return "ended";
        case TouchPhase::HOVER:
            return "hover";
    }
    return "";
}

}  // namespace rt
