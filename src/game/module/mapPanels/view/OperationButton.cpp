/*
 * Stores the requested state and the lock separately, and works out the button's state from both
 * whenever either is set.
 */
#include "game/module/mapPanels/view/OperationButton.h"

namespace game {

OperationButton::OperationButton(const std::string& label, double width, double height, uint32_t type)
    : GreenButton(label, width, height), type(type) {}

void OperationButton::setEnabled(bool value) {
    _wanted = value;
    apply();
}

void OperationButton::setLockEnabled(int32_t value) {
    _lockEnabled = value;
    apply();
}

void OperationButton::apply() {
    // The base version is named outright: the override would call apply again without end.
    GreenButton::setEnabled(_lockEnabled == 0 ? _wanted : _lockEnabled == 1);
}

}  // namespace game
