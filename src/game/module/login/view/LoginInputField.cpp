/*
 * Lays an untouchable label over a text input and forwards text access to that input until
 * dispose() takes it away, after which reads give an empty text and a length of 0.
 */
#include "game/module/login/view/LoginInputField.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double kRightPadding = 10;

}  // namespace

LoginInputField::LoginInputField(double width, const std::string& label, const std::string& restrict,
                                 bool masked)
    : _input(std::make_shared<rt::TextInput>()) {
    _input->setBackgroundSkin(engine::SkinAssets::s9(SKIN, width, HEIGHT));
    _input->setSize(width, HEIGHT);
    // The left padding equals the label's width, so typing starts where the label ends: a field
    // 555 wide leaves 555 - 150 - 10 = 395 for the text.
    _input->setPadding(0, kRightPadding, 0, LABEL_WIDTH);
    _input->setFontSize(FONT_SIZE);
    _input->setColor(0x000000);
    _input->setTextAlign(rt::HAlign::Left);
    _input->setMaxChars(MAX_CHARS);
    _input->setRestrict(restrict);
    _input->setPrompt(languageText("promptInfo"));
    _input->setDisplayAsPassword(masked);
    addChild(_input);
    auto name = std::make_shared<engine::JTextField>(LABEL_WIDTH, HEIGHT, label, 0x000000);
    // The label covers the input's left end, and taps on it have to reach the input below.
    name->setTouchable(false);
    addChild(name);
}

LoginInputField::~LoginInputField() = default;

std::string LoginInputField::text() const {
    return _input ? _input->text() : std::string();
}

void LoginInputField::setText(const std::string& value) {
    if (_input) _input->setText(value);
}

int LoginInputField::length() const {
    return _input ? _input->length() : 0;
}

void LoginInputField::dispose() {
    if (isDisposed()) return;
    // Emptying the member first makes the accessors take their null branch from here on, while the
    // local pointer keeps the input alive until its own dispose().
    auto input = std::move(_input);
    engine::BaseSprite::dispose();
    if (input) input->dispose();
}

}  // namespace game
