#pragma once

#include <string>
#include <string_view>

#include "runtime/anim/Transitions.h"

namespace rt {

// The easing a tween uses, given by name, by type or as a function. Names
// are looked up once, when the transition is chosen.
class Transition {
public:
    Transition() : Transition(TransitionType::Linear) {}
    Transition(TransitionType type)  // NOLINT: implicit on purpose, as are the others
        : _name(Transitions::nameOf(type)), _func(Transitions::getTransition(type)) {}
    Transition(std::string_view name) : _name(name), _func(Transitions::getTransition(name)) {}
    Transition(const char* name) : Transition(std::string_view(name)) {}
    Transition(const std::string& name) : Transition(std::string_view(name)) {}
    // A custom function without a registered name; `name()` is empty.
    Transition(TransitionFunc func);

    const std::string& name() const { return _name; }
    double operator()(double ratio) const { return _func(ratio); }

private:
    std::string _name;
    TransitionFunc _func;
};

}  // namespace rt
