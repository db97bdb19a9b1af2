/*
 * Sizes and shows the skins of a horizontal bar from one clamped value. The constructor and the
 * setters fill the skin slots, and the background and fill steps pick from them what is current, a
 * disabled skin winning over a normal one. A changed value or a padding call runs the full
 * refresh: size, then background, then fill. Range and skin setters run a single step, so the
 * fill's size waits for the next refresh.
 */
#include "engine/display/JProgressBar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/display/JTextField.h"

namespace engine {

namespace {

constexpr const char* NO_FILL = "set fillSkin frist!";

// The whole part as text ("-0" never shows).
std::string wholePart(double value) {
    // Truncating first keeps the format from rounding up: 99.9 gives "99", not "100".
    return fmt::format("{:.0f}", std::trunc(value) + 0.0);
}

}  // namespace

JProgressBar::JProgressBar(double w, double h, rt::DisplayObjectPtr fillSkin, rt::DisplayObjectPtr background,
                           const std::optional<std::string>& text)
    : _width(w), _height(h) {
    if (!fillSkin) throw std::invalid_argument(NO_FILL);
    if (background) {
        background->setVisible(false);
        addChildAt(background, 0);
        _backgroundSkin = _currentBackground = background;
    }
    fillSkin->setWidth(0);
    fillSkin->setVisible(false);
    addChild(fillSkin);
    _fillSkin = _currentFill = fillSkin;
    _originalFillWidth = fillSkin->width();
    _originalFillHeight = fillSkin->height();
    if (text) {
        _text = std::make_shared<JTextField>(w, h, "0/100");
        addChild(_text);
    }
}

void JProgressBar::setValue(double value) {
    // A NaN would pass through both comparisons below and be stored, as it compares false with
    // everything.
    if (std::isnan(value)) return;
    // The maximum is applied last, so it wins should the minimum lie above it; std::clamp would be
    // undefined there.
    value = std::min(std::max(value, _minimum), _maximum);
    if (value == _value) return;
    _value = value;
    if (_text) _text->setText(wholePart(_value) + "/" + wholePart(_maximum));
    refreshAll();
}

void JProgressBar::setMinimum(double value) {
    if (value == _minimum) return;
    _minimum = value;
    fillStep();
}

void JProgressBar::setMaximum(double value) {
    if (value == _maximum) return;
    // The text is not rewritten here: "50/100" stays until setValue stores a different value or
    // setText is called.
    _maximum = value;
    fillStep();
}

void JProgressBar::replaceSkin(rt::DisplayObjectPtr& slot, rt::DisplayObjectPtr skin,
                               const rt::DisplayObjectPtr& keep, bool atBottom) {
    // The same object may sit in both the normal and the disabled slot; while the other slot holds
    // it, it must stay a child.
    if (slot && slot != keep && slot->parent() == this) slot->removeFromParent();
    slot = std::move(skin);
    // A skin that is already a child keeps its place and visibility; a new one is hidden until a
    // step method makes it current.
    if (slot && slot->parent() != this) {
        slot->setVisible(false);
        if (atBottom)
            addChildAt(slot, 0);
        else
            addChild(slot);
    }
}

void JProgressBar::setBackgroundSkin(rt::DisplayObjectPtr skin) {
    if (skin == _backgroundSkin) return;
    replaceSkin(_backgroundSkin, std::move(skin), _backgroundDisabledSkin, true);
    backgroundStep();
}

void JProgressBar::setBackgroundDisabledSkin(rt::DisplayObjectPtr skin) {
    if (skin == _backgroundDisabledSkin) return;
    replaceSkin(_backgroundDisabledSkin, std::move(skin), _backgroundSkin, true);
    backgroundStep();
}

void JProgressBar::setFillSkin(rt::DisplayObjectPtr skin) {
    if (!skin) throw std::invalid_argument(NO_FILL);
    if (skin == _fillSkin) return;
    skin->setWidth(0);
    replaceSkin(_fillSkin, std::move(skin), _fillDisabledSkin, false);
    raiseText();
    fillStep();
}

void JProgressBar::setFillDisabledSkin(rt::DisplayObjectPtr skin) {
    if (skin == _fillDisabledSkin) return;
    replaceSkin(_fillDisabledSkin, std::move(skin), _fillSkin, false);
    raiseText();
    fillStep();
}

void JProgressBar::raiseText() {
    if (_text && _text->parent() == this) setChildIndex(_text.get(), numChildren() - 1);
}

void JProgressBar::setPadding(double top, double right, double bottom, double left) {
    if (!std::isnan(top)) _paddingTop = top;
    if (!std::isnan(right)) _paddingRight = right;
    if (!std::isnan(bottom)) _paddingBottom = bottom;
    if (!std::isnan(left)) _paddingLeft = left;
    refreshAll();
}

std::string JProgressBar::text() const {
    if (!_text) throw std::logic_error("JProgressBar has no text field");
    return _text->text();
}

void JProgressBar::setText(const std::string& value) {
    if (_text) _text->setText(value);
}

void JProgressBar::refreshAll() {
    sizeStep();
    backgroundStep();
    fillStep();
}

void JProgressBar::sizeStep() {
    // dispose clears the current fill, so a refresh after it throws.
    if (!_currentFill) throw std::logic_error(NO_FILL);
    _currentFill->setX(_paddingLeft);
    _currentFill->setY(_paddingTop);
    double range = _maximum - _minimum;
    // Before the first value (-1) the ratio would be negative; an empty range has none.
    double ratio = range != 0 ? std::clamp((_value - _minimum) / range, 0.0, 1.0) : 0.0;
    double inner = _width - _paddingLeft - _paddingRight;
    // Interpolates from the start width to the inner width: with start 0, width 200, paddings 10
    // and 10 and value 25 of 0..100, the fill becomes 0.25 * 180 = 45 wide.
    _currentFill->setWidth(_originalFillWidth + ratio * (inner - _originalFillWidth));
    // Height 20 with paddings 2 and 2 gives 16; paddings larger than the height end at 0.
    double height = (_isMax ? _originalFillHeight : _height) - _paddingTop - _paddingBottom;
    _currentFill->setHeight(std::max(0.0, height));
}

void JProgressBar::backgroundStep() {
    _currentBackground = _backgroundSkin;
    if (_backgroundDisabledSkin) {
        // The bar is never enabled: a disabled look, when set, is the one shown.
        if (_backgroundSkin) _backgroundSkin->setVisible(false);
        _currentBackground = _backgroundDisabledSkin;
    }
    if (_currentBackground) {
        _currentBackground->setWidth(_width);
        _currentBackground->setHeight(_height);
        // Shown last, because the same object may be in both slots and have been hidden just
        // above.
        _currentBackground->setVisible(true);
    }
}

void JProgressBar::fillStep() {
    _currentFill = _fillSkin;
    if (_fillDisabledSkin) {
        if (_fillSkin) _fillSkin->setVisible(false);
        _currentFill = _fillDisabledSkin;
    }
    if (_currentFill) _currentFill->setVisible(true);
}

void JProgressBar::dispose() {
    if (isDisposed()) return;
    // The slots are walked rather than the current pointers, so hidden skins are disposed too.
    for (auto* skin : {&_backgroundSkin, &_fillSkin, &_backgroundDisabledSkin, &_fillDisabledSkin}) {
        if (*skin) {
            (*skin)->removeFromParent();
            (*skin)->dispose();
        }
        skin->reset();
    }
    _currentBackground.reset();
    _currentFill.reset();
    rt::Sprite::dispose();
    _text.reset();
}

}  // namespace engine
