/*
 * Defers the layout of controls: setters store a value and mark the control invalid, and validate
 * later runs initialize once and then draw. The layout step reports its result through
 * setActualSize, which feeds getBounds and dispatches the resize event. Subclass code and
 * listeners may destroy the control midway, so the methods that call them hold a weak pointer to
 * _life and check it before touching members again.
 */
#include "runtime/controls/Control.h"

#include <cmath>

#include "runtime/controls/ControlEvents.h"

namespace rt {

namespace {

double sanitizedSize(double value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

}  // namespace

Control::Control() = default;
Control::~Control() = default;

void Control::setSize(double width, double height) {
    width = sanitizedSize(width);
    height = sanitizedSize(height);
    if (width == _explicitWidth && height == _explicitHeight) return;
    _explicitWidth = width;
    _explicitHeight = height;
    invalidate();
}

void Control::setWidth(double value) {
    setSize(value, _explicitHeight);
}

void Control::setHeight(double value) {
    setSize(_explicitWidth, value);
}

void Control::setIsEnabled(bool value) {
    if (value == _isEnabled) return;
    _isEnabled = value;
    invalidate();
}

void Control::invalidate() {
    if (!_invalid) setRequiresRedraw();
    _invalid = true;
}

void Control::validate() {
    if (_validating || isDisposed()) return;
    _validating = true;
    std::weak_ptr<int> life = _life;
    if (!_initialized) {
        _initialized = true;
        initialize();
    }
    if (!life.expired() && _invalid) {
        // Cleared before draw, so an invalidate made during the layout is kept for the next
        // validation.
        _invalid = false;
        draw();
    }
    if (!life.expired()) _validating = false;
}

void Control::setActualSize(double width, double height) {
    width = sanitizedSize(width);
    height = sanitizedSize(height);
    if (width == _actualWidth && height == _actualHeight) return;
    _actualWidth = width;
    _actualHeight = height;
    setRequiresRedraw();
    dispatchSafely(ControlEvents::RESIZE);
}

bool Control::dispatchSafely(const std::string& type, bool bubbles) {
    std::weak_ptr<int> life = _life;
    dispatchEventWith(type, bubbles);
    // The token expires when the object is destroyed; isDisposed covers one that is disposed but
    // still referenced.
    return !life.expired() && !isDisposed();
}

Rectangle Control::getBounds(const DisplayObject* targetSpace) const {
    return localRectBounds({0, 0, _actualWidth, _actualHeight}, targetSpace);
}

void Control::render(RenderSupport& support, const RenderState& state) {
    std::weak_ptr<int> life = _life;
    validate();
    if (life.expired() || isDisposed()) return;
    DisplayObjectContainer::render(support, state);
}

const Touch* Control::tapEnded(const TouchEvent& event) {
    if (_tapTouchId < 0) {
        // While an id is held, touches of other fingers are ignored.
        if (const Touch* began = event.getTouch(this, TouchPhase::BEGAN)) _tapTouchId = began->id();
        return nullptr;
    }
    const Touch* touch = event.getTouch(this, std::nullopt, _tapTouchId);
    if (!touch || touch->phase() != TouchPhase::ENDED) return nullptr;
    // Released before the tap test, so a lift outside the control also ends the following.
    _tapTouchId = -1;
    return touch->isTapOn(this) ? touch : nullptr;
}

}  // namespace rt
