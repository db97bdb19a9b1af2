/*
 * Builds a transition from a custom function and rejects an empty one.
 */
#include "runtime/anim/Transition.h"

#include <stdexcept>

namespace rt {

Transition::Transition(TransitionFunc func) : _func(std::move(func)) {
    if (!_func) throw std::invalid_argument("A transition needs a function");
}

}  // namespace rt
