/*
 * Ties the touch listener of a recogniser to its enabled state, from construction until dispose
 * ends both for good.
 */
#include "runtime/input/Gesture.h"

#include <stdexcept>

namespace rt {

Gesture::Gesture(const std::shared_ptr<DisplayObject>& target) : _target(target) {
    if (!target) throw std::invalid_argument("A gesture needs a target");
    setEnabled(true);
}

Gesture::~Gesture() = default;

void Gesture::setEnabled(bool value) {
    if (_disposed || value == _enabled) return;
    auto target = _target.lock();
    // Enabling without a living target changes nothing, while disabling still works.
    if (value && !target) return;
    _enabled = value;
    if (value) {
        _listener = target->addEventListener(TouchEvent::TOUCH,
                                             [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
    } else {
        _listener.reset();
        reset();
    }
}

void Gesture::dispose() {
    if (_disposed) return;
    // Must come before _disposed is set: setEnabled returns at once on a disposed gesture, and the
    // listener would stay.
    setEnabled(false);
    _disposed = true;
    _target.reset();
    removeEventListeners();
}

}  // namespace rt
