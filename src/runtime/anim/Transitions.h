#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt {

// An easing: maps the time ratio 0..1 of a tween to its progress (0 at the
// start, 1 at the end; "back" and "elastic" ones overshoot in between).
using TransitionFunc = std::function<double(double)>;

enum class TransitionType {
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    EaseOutIn,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInBounce,
    EaseOutBounce,
};

// The easings by name ("linear", "easeIn", "easeOut", ...) and by type, and
// the registry of custom ones.
class Transitions {
public:
    static constexpr const char* LINEAR = "linear";
    static constexpr const char* EASE_IN = "easeIn";
    static constexpr const char* EASE_OUT = "easeOut";
    static constexpr const char* EASE_IN_OUT = "easeInOut";
    static constexpr const char* EASE_OUT_IN = "easeOutIn";
    static constexpr const char* EASE_IN_BACK = "easeInBack";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
    static constexpr const char* EASE_IN_OUT_BACK = "easeInOutBack";
    static constexpr const char* EASE_IN_ELASTIC = "easeInElastic";
    static constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr const char* EASE_IN_BOUNCE = "easeInBounce";
    static constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";

    // Throws std::invalid_argument for a name that is neither built in nor registered.
    static TransitionFunc getTransition(std::string_view name);
    static TransitionFunc getTransition(TransitionType type);
    static const char* nameOf(TransitionType type);
    static bool hasTransition(std::string_view name);

    // Adds or replaces an easing under `name`; an empty name or function throws.
    static void registerTransition(const std::string& name, TransitionFunc func);
    // Drops the registered easings and restores the built-in ones.
    static void resetForTests();
};

}  // namespace rt
