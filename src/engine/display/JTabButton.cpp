/*
 * Turns touches into a selected state and two events. The touch handler tracks a press, an end
 * without a drag or claim selects the button, and one look method derives skin and scale from the
 * pressed and selected flags, so a change of either flag has to be followed by a call to it. The
 * plain setter changes the look silently; the press path also fires the change event.
 */
#include "engine/display/JTabButton.h"

#include "runtime/input/TouchClaims.h"
#include "runtime/input/TouchEvent.h"

namespace engine {

JTabButton::JTabButton(rt::DisplayObjectPtr normalSkin, rt::DisplayObjectPtr selectedSkin,
                       const std::string& label)
    : JButton(std::move(normalSkin), label), _selectedSkin(std::move(selectedSkin)) {}

void JTabButton::setIsSelected(bool value) {
    if (value == _isSelected) return;
    _isSelected = value;
    applyLook();
}

void JTabButton::applyLook() {
    const auto& box = content();
    bool showSelected = _isSelected && _selectedSkin;
    if (_selectedSkin) {
        if (showSelected) {
            if (skin()->parent() == box.get()) box->removeChild(skin().get());
            // Index 0 keeps the selected skin under the rest of the content; if it is there
            // already, nothing is added again.
            if (box->getChildIndex(_selectedSkin.get()) != 0) box->addChildAt(_selectedSkin, 0);
        } else {
            if (_selectedSkin->parent() == box.get()) box->removeChild(_selectedSkin.get());
            showStateSkin();
        }
    }
    bool pressedLook = _pressed || (_isSelected && !_selectedSkin);
    double scale = pressedLook ? PRESSED_SCALE : 1.0;
    box->setScaleX(scale);
    box->setScaleY(scale);
    // The offset is half of the size lost to scaling, 1 at a width of 100, which keeps the content
    // centred.
    box->setX(pressedLook ? (1 - PRESSED_SCALE) / 2 * buttonWidth() : 0);
    box->setY(pressedLook ? (1 - PRESSED_SCALE) / 2 * buttonHeight() : 0);
}

void JTabButton::setSelected() {
    _pressed = false;
    if (_isSelected) {
        // Already selected, so setIsSelected would return early and leave the pressed look on
        // screen.
        applyLook();
        return;
    }
    setIsSelected(true);
    dispatchEventWith(CHANGE);
}

void JTabButton::setEnabled(bool value) {
    JButton::setEnabled(value);
    if (!enabled()) _pressed = false;
    // The base shows its own state's skin and look; the selection wins.
    applyLook();
}

void JTabButton::onTouch(const rt::TouchEvent& event) {
    if (!enabled()) return;
    const rt::Touch* touch = event.getTouch(this);
    if (!touch) return;
    switch (touch->phase()) {
        case rt::TouchPhase::BEGAN:
            if (_pressed) break;
            _pressed = true;
            applyLook();
            break;
        case rt::TouchPhase::MOVED:
            if (_pressed &&
                (isBeyondDragAllowance(*touch) || rt::TouchClaims::isClaimed(*this, touch->id()))) {
                // Only a new BEGAN raises the flag again, so a finger that slides back does not
                // revive the press.
                _pressed = false;
                applyLook();
            }
            break;
        case rt::TouchPhase::ENDED:
            if (!_pressed) break;
            if (rt::TouchClaims::isClaimed(*this, touch->id())) {  // it scrolled a list, it did not press
                _pressed = false;
                applyLook();
                break;
            }
            setSelected();
            // A listener may dispose this button: nothing follows the dispatch.
            dispatchEventWith(TRIGGERED, true);
            break;
        default:
            break;
    }
}

void JTabButton::dispose() {
    if (isDisposed()) return;
    if (_selectedSkin) {
        // While the tab is deselected this skin is outside the display tree, so it is disposed by
        // hand.
        _selectedSkin->removeFromParent();
        _selectedSkin->dispose();
        _selectedSkin.reset();
    }
    JButton::dispose();
}

}  // namespace engine
