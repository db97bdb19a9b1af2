/*
 * Wraps a text input so that its owner deals with plain strings and one callback. The input's
 * change event is forwarded to whatever callback is set at that moment, so it can be set or
 * replaced at any time after construction.
 */
#include "game/customUI/others/JInputText.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double FONT_SIZE = 24;
constexpr double PADDING = 5;

}  // namespace

JInputText::JInputText(double w, double h, const std::string&, const std::string& b)
    : _input(std::make_shared<rt::TextInput>()) {
    _input->setBackgroundSkin(engine::SkinAssets::s9(b, w, h));
    _input->setSize(w, h);
    _input->setIsEditable(true);
    _input->setPadding(PADDING);
    _input->setRestrict(DIGITS);
    _input->setFontSize(FONT_SIZE);
    _input->setColor(engine::JTextField::DEFAULT_COLOR);
    _input->setTextAlign(rt::HAlign::Left);
    addChild(_input);
    _changeListener = _input->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) {
        if (_changeFunc) {
            // Calling the member directly would destroy the running function if the callback
            // replaced it or disposed this object; the local copy keeps it alive until it returns.
            auto fun = _changeFunc;  // it may replace itself
            fun();
        }
    });
}

JInputText::~JInputText() = default;

std::string JInputText::text() const {
    return _input ? _input->text() : std::string();
}

void JInputText::setText(const std::string& value) {
    if (_input) _input->setText(value);
}

void JInputText::dispose() {
    if (isDisposed()) return;
    _changeFunc = nullptr;
    _changeListener.reset();
    // Moving the input out first makes `text` return "" and `setText` do nothing while the base is
    // being disposed, yet keeps the input alive for its own disposal.
    auto input = std::move(_input);
    engine::BaseSprite::dispose();
    if (input) input->dispose();
}

}  // namespace game
