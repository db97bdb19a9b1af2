/*
 * Computes the easing curves and finds them by name or by type. One constant table ties each type
 * to its name and function; type lookups read that table directly, while name lookups go through a
 * registry filled from it on first use. Custom easings enter only the registry, so replacing a
 * built-in name changes what the name gives but not what the type gives. Lookups hand out copies,
 * which later registrations leave alone.
 */
#include "runtime/anim/Transitions.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace rt {

namespace {

double linear(double r) {
    return r;
}
double easeIn(double r) {
    return r * r * r;
}
double easeOut(double r) {
    const double inv = r - 1.0;
    return inv * inv * inv + 1.0;
}

// The first half runs `first` compressed, the second half `second`.
double combined(double (*first)(double), double (*second)(double), double r) {
    // Each half sees the full 0..1 range and fills half of the output. For ease-in-out, 0.25 gives
    // 0.5 * easeIn(0.5) = 0.0625, and 0.75 gives 0.5 * easeOut(0.5) + 0.5 = 0.9375.
    return r < 0.5 ? 0.5 * first(r * 2.0) : 0.5 * second((r - 0.5) * 2.0) + 0.5;
}

constexpr double BACK = 1.70158;
double easeInBack(double r) {
    // Dips below zero before rising: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return r * r * ((BACK + 1.0) * r - BACK);
}
double easeOutBack(double r) {
    const double inv = r - 1.0;
    return inv * inv * ((BACK + 1.0) * inv + BACK) + 1.0;
}

constexpr double ELASTIC_PERIOD = 0.3;
double easeInElastic(double r) {
    // The ends are returned as they are because the formula misses one of them: at 0 it would give
    // about -0.0005.
    if (r == 0.0 || r == 1.0) return r;
    const double inv = r - 1.0;
    return -std::pow(2.0, 10.0 * inv) *
           std::sin((inv - ELASTIC_PERIOD / 4.0) * (2.0 * std::numbers::pi) / ELASTIC_PERIOD);
}
double easeOutElastic(double r) {
    // Here the formula misses the other end: at 1 it would give about 1.0005, leaving a tween just
    // past its end value.
    if (r == 0.0 || r == 1.0) return r;
    return std::pow(2.0, -10.0 * r) *
               std::sin((r - ELASTIC_PERIOD / 4.0) * (2.0 * std::numbers::pi) / ELASTIC_PERIOD) +
           1.0;
}

double easeOutBounce(double r) {
    // `s` is `p` squared, so the first arc reaches 1 at 1 / p, and each later arc, shifted to its
    // own low point, starts and ends at 1.
    constexpr double s = 7.5625, p = 2.75;
    if (r < 1.0 / p) return s * r * r;
    if (r < 2.0 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}
double easeInBounce(double r) {
    return 1.0 - easeOutBounce(1.0 - r);
}

struct BuiltIn {
    TransitionType type;
    const char* name;
    double (*func)(double);
};

const BuiltIn BUILT_INS[] = {
    {TransitionType::Linear, Transitions::LINEAR, linear},
    {TransitionType::EaseIn, Transitions::EASE_IN, easeIn},
    {TransitionType::EaseOut, Transitions::EASE_OUT, easeOut},
    {TransitionType::EaseInOut, Transitions::EASE_IN_OUT,
     [](double r) { return combined(easeIn, easeOut, r); }},
    {TransitionType::EaseOutIn, Transitions::EASE_OUT_IN,
     [](double r) { return combined(easeOut, easeIn, r); }},
    {TransitionType::EaseInBack, Transitions::EASE_IN_BACK, easeInBack},
    {TransitionType::EaseOutBack, Transitions::EASE_OUT_BACK, easeOutBack},
    {TransitionType::EaseInOutBack, Transitions::EASE_IN_OUT_BACK,
     [](double r) { return combined(easeInBack, easeOutBack, r); }},
    {TransitionType::EaseInElastic, Transitions::EASE_IN_ELASTIC, easeInElastic},
    {TransitionType::EaseOutElastic, Transitions::EASE_OUT_ELASTIC, easeOutElastic},
    {TransitionType::EaseInBounce, Transitions::EASE_IN_BOUNCE, easeInBounce},
    {TransitionType::EaseOutBounce, Transitions::EASE_OUT_BOUNCE, easeOutBounce},
};

const BuiltIn& builtIn(TransitionType type) {
    for (const auto& b : BUILT_INS)
        if (b.type == type) return b;
    // The table covers each enumerator, so only a value cast from outside the enum gets here; a
    // new enumerator needs its own row.
    throw std::invalid_argument("Invalid transition type");
}

using Registry = std::map<std::string, TransitionFunc, std::less<>>;

Registry makeRegistry() {
    Registry registry;
    for (const auto& b : BUILT_INS) registry.emplace(b.name, b.func);
    return registry;
}

Registry& registry() {
    static Registry value = makeRegistry();
    return value;
}

}  // namespace

TransitionFunc Transitions::getTransition(std::string_view name) {
    const auto& all = registry();
    const auto found = all.find(name);
    if (found == all.end()) throw std::invalid_argument("Invalid transition: " + std::string(name));
    return found->second;
}

TransitionFunc Transitions::getTransition(TransitionType type) {
    return builtIn(type).func;
}

const char* Transitions::nameOf(TransitionType type) {
    return builtIn(type).name;
}

bool Transitions::hasTransition(std::string_view name) {
    return registry().find(name) != registry().end();
}

void Transitions::registerTransition(const std::string& name, TransitionFunc func) {
    if (name.empty()) throw std::invalid_argument("A transition needs a name");
    if (!func) throw std::invalid_argument("A transition needs a function: " + name);
    registry()[name] = std::move(func);
}

void Transitions::resetForTests() {
    registry() = makeRegistry();
}

}  // namespace rt
