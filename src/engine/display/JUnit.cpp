/*
 * Shows a cell's skins by adding and removing them as children, and turns touches into taps.
 * create() constructs the cell and then calls runInitilize(), which puts up the normal skin.
 * Touches arrive through one listener: a press raises the select skin, and the release removes it
 * and decides whether the touch was a tap. Enabling, skin changes and touches all share the
 * `_enabled` flag.
 */
#include "engine/display/JUnit.h"

#include <cmath>

#include "runtime/input/TouchEvent.h"

namespace engine {

JUnit::JUnit(rt::DisplayObjectPtr skin, rt::DisplayObjectPtr selectSkin, rt::DisplayObjectPtr disabledSkin)
    : _skin(std::move(skin)), _selectSkin(std::move(selectSkin)), _disabledSkin(std::move(disabledSkin)) {
    _touchListener = addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) {
        if (auto* touch = dynamic_cast<rt::TouchEvent*>(&e)) onUnitTouchHandler(*touch);
    });
}

JUnit::~JUnit() = default;

// Kept out of the constructor, where a virtual call would not reach a derived class's initilize().
void JUnit::runInitilize() {
    if (_initialized) return;
    _initialized = true;
    initilize();
}

void JUnit::initilize() {
    if (_skin && !onDisplay(_skin)) addChild(_skin);
}

void JUnit::takeOff(const rt::DisplayObjectPtr& part) {
    if (onDisplay(part)) removeChild(part.get());
}

void JUnit::changeSkin(const std::string& name, rt::DisplayObjectPtr object) {
    if (name == "skin") {
        // Null hides the normal skin but keeps it, whereas null for the other two names really
        // clears them.
        if (!object && _skin) {
            takeOff(_skin);  // hidden; it stays the cell's skin
            return;
        }
        if (object == _skin) return;
        takeOff(_skin);
        _skin = std::move(object);
        // Goes in at index 0, so a skin changed later still lies beneath the other children. While
        // the cell is disabled it is stored without being shown.
        if (_enabled && _skin) addChildAt(_skin, 0);
    } else if (name == "disabledSkin") {
        if (object == _disabledSkin) return;
        takeOff(_disabledSkin);
        _disabledSkin = std::move(object);
        if (!_enabled && _disabledSkin) addChild(_disabledSkin);
    } else if (name == "selectSkin") {
        if (object == _selectSkin) return;
        takeOff(_selectSkin);
        _selectSkin = std::move(object);  // shows at the next press
    }
}

void JUnit::setEnabled(bool value) {
    _enabled = value;
    // Without a disabled skin only the flag changes, and dolayout() is not run.
    if (!_disabledSkin) return;
    if (value)
        takeOff(_disabledSkin);
    else
        addChild(_disabledSkin);  // on top of the others
    dolayout();
}

void JUnit::onUnitTouchHandler(const rt::TouchEvent& event) {
    if (!_enabled || !touchable()) return;
    const rt::Touch* touch = event.getTouch(this);
    if (!touch) return;
    rt::TouchPhase phase = touch->phase();
    if (phase == rt::TouchPhase::BEGAN) _downPoint = {touch->globalX(), touch->globalY()};
    if ((phase == rt::TouchPhase::BEGAN || phase == rt::TouchPhase::MOVED) && _selectSkin &&
        !onDisplay(_selectSkin))
        addChild(_selectSkin);
    if (phase != rt::TouchPhase::ENDED) return;
    takeOff(_selectSkin);
    // Exactly 10 still counts: pressed at x 100 and released at 110 is a tap, at 111 it is not.
    // Either axis alone can rule the tap out.
    if (std::abs(touch->globalX() - _downPoint.x) > TAP_DISTANCE ||
        std::abs(touch->globalY() - _downPoint.y) > TAP_DISTANCE)
        return;
    // The callback or a listener may dispose this cell: keep it alive to the end.
    auto self = weak_from_this().lock();
    // Calls a copy, so the callback may replace or clear `_touchCallBackFun` while it is running.
    if (auto fun = _touchCallBackFun) fun();
    dispatchEventWith(TRIGGERED, true);
}

void JUnit::dispose() {
    if (isDisposed()) return;
    _touchCallBackFun = nullptr;
    _touchListener.reset();
    // Skins belong to others, so they must no longer be children when the base class disposes.
    for (const rt::DisplayObjectPtr& part : {_skin, _selectSkin, _disabledSkin}) takeOff(part);
    _skin.reset();
    _selectSkin.reset();
    _disabledSkin.reset();
    rt::Sprite::dispose();
}

}  // namespace engine
