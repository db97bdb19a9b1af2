/*
 * Turns touches into a pressed look and a "triggered" event, and keeps the skin on display in step
 * with the button's state. `onTouch` drives `setDown`, which sets the scale and calls
 * `showStateSkin`; the skin setters go through `replaceSkin`, which ends there too. `_shownSkin`
 * is a bare pointer to the skin now on the content, so `replaceSkin` takes that skin off before it
 * overwrites its slot. The label is made on the first `setText` and sits above the skin. Width and
 * height are kept numbers, which centring, label layout and the drag test use.
 */
#include "runtime/assetpack/PackButton.h"

#include <cmath>
#include <stdexcept>

#include "runtime/input/TouchClaims.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/text/TextField.h"

namespace rt {

PackButton::PackButton(DisplayObjectPtr skin, DisplayObjectPtr downSkin, DisplayObjectPtr disabledSkin)
    : _content(std::make_shared<Sprite>()),
      _skin(std::move(skin)),
      _downSkin(std::move(downSkin)),
      _disabledSkin(std::move(disabledSkin)) {
    if (!_skin) throw std::invalid_argument("PackButton: a button needs a skin");
    _buttonWidth = _skin->width();
    _buttonHeight = _skin->height();
    addChild(_content);
    showStateSkin();
    addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        if (auto* touchEvent = dynamic_cast<TouchEvent*>(&e)) onTouch(*touchEvent);
    });
}

PackButton::~PackButton() = default;

void PackButton::setSkin(DisplayObjectPtr skin) {
    if (!skin) throw std::invalid_argument("PackButton: a button needs a skin");
    replaceSkin(_skin, std::move(skin));
}

// A press in progress is released and pressed again around the swap, so that `setDown` works out
// the scale anew: a button shrunk to 0.95 goes back to 1 when it gains a down skin.
void PackButton::setDownSkin(DisplayObjectPtr skin) {
    bool down = _isDown;
    // The pressed look differs with and without a down skin.
    if (down) setDown(false);
    replaceSkin(_downSkin, std::move(skin));
    if (down) setDown(true);
}

void PackButton::setDisabledSkin(DisplayObjectPtr skin) {
    replaceSkin(_disabledSkin, std::move(skin));
}

void PackButton::replaceSkin(DisplayObjectPtr& slot, DisplayObjectPtr skin) {
    if (slot == skin) return;
    // Only the skin on display needs taking off; one waiting in its slot is not on the content.
    if (slot && _shownSkin == slot.get()) {
        _content->removeChild(slot.get());
        _shownSkin = nullptr;
    }
    slot = std::move(skin);
    showStateSkin();
}

void PackButton::showStateSkin() {
    // Disabled wins over pressed, and a missing special skin falls through to the next choice,
    // ending at the normal skin, which the constructor and `setSkin` keep from being null.
    const DisplayObjectPtr& wanted = !_enabled && _disabledSkin ? _disabledSkin
                                     : _isDown && _downSkin     ? _downSkin
                                                                : _skin;
    if (_shownSkin && _shownSkin != wanted.get()) _content->removeChild(_shownSkin);
    _shownSkin = wanted.get();
    // Index 0 is the bottom, beneath the label; a skin already there is left alone.
    if (_content->getChildIndex(_shownSkin) != 0) _content->addChildAt(wanted, 0);
}

void PackButton::setText(const std::string& value) {
    _text = value;
    if (!_textField) createTextfield();
    // `createTextfield` is virtual and may leave no label, hence the second check.
    if (_textField) _textField->setText(value);
}

PackTextStyle PackButton::labelStyle() const {
    PackTextStyle shown = _labelStyle;
    if (!_textField) return shown;
    shown.fontSize = _textField->fontSize();
    shown.color = _textField->color();
    shown.bold = _textField->bold();
    shown.align = _textField->hAlign();
    return shown;
}

void PackButton::setLabelStyle(const PackTextStyle& style) {
    _labelStyle = style;
    if (!_textField) return;
    _textField->setFontSize(style.fontSize);
    _textField->setColor(style.color);
    _textField->setBold(style.bold);
    _textField->setHAlign(style.align);
}

void PackButton::createTextfield() {
    auto field = std::make_shared<TextField>(_buttonWidth, _buttonHeight, "", "Verdana", _labelStyle.fontSize,
                                             _labelStyle.color, _labelStyle.bold);
    field->setHAlign(_labelStyle.align);
    field->setTouchable(false);
    _content->addChild(field);
    // The label must be stored first, since `layoutText` works on `_textField`.
    setTextField(std::move(field));
    layoutText();
}

void PackButton::setTextField(std::shared_ptr<TextField> field) {
    _textField = std::move(field);
}

void PackButton::layoutText() {
    if (!_textField) return;
    _textField->setWidth(_buttonWidth);
    _textField->setHeight(_buttonHeight);
    _textField->setX(0);
    _textField->setY(0);
}

void PackButton::setEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    // A touch under way can no longer fire: its end finds the button not down, even if the button
    // is enabled again meanwhile.
    if (!value) setDown(false);
    showStateSkin();
}

void PackButton::setDragAllowance(double value) {
    // NaN is refused as well: with it every comparison in `isBeyondDragAllowance` would be false,
    // and no distance would cancel a press.
    if (!std::isfinite(value) || value < 0)
        throw std::invalid_argument("PackButton: the drag allowance must be 0 or more");
    _dragAllowance = value;
}

void PackButton::setButtonSize(double width, double height) {
    _buttonWidth = width;
    _buttonHeight = height;
    if (_isDown && !_downSkin) setDown(true);  // keeps the shrunken content centred
}

void PackButton::reset() {
    setDown(false);
}

// Centres the shrunken content with half of the missing size on each side: a width of 100 gives x
// = 0.05 / 2 * 100 = 2.5, so the content runs from 2.5 to 97.5. With a down skin the scale stays
// 1.
void PackButton::setDown(bool down) {
    _isDown = down;
    bool shrink = down && !_downSkin;
    double scale = shrink ? DOWN_SCALE : 1.0;
    _content->setScaleX(scale);
    _content->setScaleY(scale);
    _content->setX(shrink ? (1 - DOWN_SCALE) / 2 * _buttonWidth : 0);
    _content->setY(shrink ? (1 - DOWN_SCALE) / 2 * _buttonHeight : 0);
    showStateSkin();
}

bool PackButton::isBeyondDragAllowance(const Touch& touch) const {
    // The kept size, so that the shrunken pressed look does not narrow the allowance.
    Rectangle bounds = localRectBounds(Rectangle{0, 0, _buttonWidth, _buttonHeight}, nullptr);
    // With an allowance of 40, bounds from 100 to 200 keep the press for x from 60 to 240.
    double x = touch.globalX(), y = touch.globalY();
    return x < bounds.left() - _dragAllowance || x > bounds.right() + _dragAllowance ||
           y < bounds.top() - _dragAllowance || y > bounds.bottom() + _dragAllowance;
}

void PackButton::onTouch(const TouchEvent& event) {
    if (!_enabled) return;
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    switch (touch->phase()) {
        case TouchPhase::BEGAN:
            // Only the start of a touch presses, so a cancelled press does not come back when the
            // finger returns.
            if (!_isDown) setDown(true);
            break;
        case TouchPhase::MOVED:
            // A scroll container that drags the touch cancels the press too.
            if (_isDown && (isBeyondDragAllowance(*touch) || TouchClaims::isClaimed(*this, touch->id())))
                setDown(false);
            break;
        case TouchPhase::ENDED:
            if (!_isDown) break;
            // Released before the event goes out, so a listener sees the button up.
            setDown(false);
            // The content followed the finger, so a drag ends on the button too: it scrolled, it did not
            // press.
            if (TouchClaims::isClaimed(*this, touch->id())) break;
            // A listener may dispose or drop this button: nothing follows the dispatch.
            dispatchEventWith(TRIGGERED, true);
            break;
        default:
            break;
    }
}

DisplayObject* PackButton::hitTest(const Point& localPoint) {
    return Sprite::hitTest(localPoint) ? this : nullptr;
}

void PackButton::dispose() {
    if (isDisposed()) return;
    Sprite::dispose();  // the content and whatever it shows
    // Skins not on display are not on the content, so disposing the content does not reach them.
    for (const DisplayObjectPtr& skin : {_skin, _downSkin, _disabledSkin})
        if (skin) skin->dispose();
    _shownSkin = nullptr;
}

}  // namespace rt
