/*
 * Lays out a text input beside a send button and keeps the button's state and the character
 * counter in step with the input. A change in the input runs `refresh`; a tap on the button runs
 * the handler given to `setSendHandler`. The box does not empty itself after sending: the handler
 * can call `clearText`. After `dispose`, `refresh` and `clearText` do nothing.
 */
#include "game/customUI/others/TextSendBox.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/MoneyText.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double COUNTER_WIDTH = 120;

}  // namespace

TextSendBox::TextSendBox(double width, double height, Style style) : _maxChars(style.maxChars) {
    if (auto strip = engine::SkinAssets::s9("s9_Sekuai2", width, height)) addChild(strip);
    // Three edges: left of the input, between it and the button, and right of the button. A box of
    // 600 x 100 gives an input of 440 x 80 that ends at 450, and a button that starts at 460.
    const double inputWidth = std::max(1.0, width - SEND_WIDTH - 3 * EDGE);
    const double inputHeight = std::max(1.0, height - 2 * EDGE);
    _input = std::make_shared<rt::TextInput>();
    _input->setName(style.inputName);
    _input->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", inputWidth, inputHeight));
    _input->setSize(inputWidth, inputHeight);
    _input->setPadding(6, 10, 6, 10);
    if (!style.fontName.empty()) _input->setFontName(style.fontName);
    _input->setFontSize(FONT_SIZE);
    _input->setColor(style.color);
    _input->setTextAlign(rt::HAlign::Left);
    _input->setMultiline(style.multiline);
    _input->setMaxChars(int(_maxChars));
    _input->setX(EDGE);
    _input->setY(EDGE);
    addChild(_input);
    // The listeners capture `this`, so they are kept in `_listeners` for `dispose` to drop.
    _listeners.push_back(
        _input->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { refresh(); }));

    // The label's line break leaves room for the counter under it.
    _send = std::make_shared<GreenButton>(style.sendLabel + "\n ", SEND_WIDTH, SEND_HEIGHT);
    _send->setName(style.buttonName);
    _send->setX(width - SEND_WIDTH - EDGE);
    _send->setY((height - SEND_HEIGHT) / 2);
    addChild(_send);
    _counter = std::make_shared<MoneyText>(COUNTER_WIDTH);
    // Only the money row's value text is wanted, so its icon and background are hidden.
    if (_counter->icon()) _counter->icon()->setVisible(false);
    if (_counter->bg()) _counter->bg()->setVisible(false);
    // Lets a tap on the counter reach the button below it.
    _counter->setTouchable(false);
    _counter->setX((SEND_WIDTH - COUNTER_WIDTH) / 2);
    // The counter takes the button's lower half, from 40 of 80, where the label's second line is
    // blank.
    _counter->setY(SEND_HEIGHT / 2);
    _send->addChild(_counter);
    _listeners.push_back(_send->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        // Looked up at the tap, so the handler may be set or replaced after construction; without
        // one a tap does nothing.
        if (_onSend) _onSend();
    }));
    // Gives the first state: "0/200" for a limit of 200, with the button disabled.
    refresh();
}

TextSendBox::~TextSendBox() = default;

void TextSendBox::refresh() {
    if (!_input) return;
    const int typed = _input->length();
    _counter->valueText()->setText(std::to_string(typed) + "/" + std::to_string(_maxChars));
    _send->setEnabled(typed > 0);
}

void TextSendBox::clearText() {
    if (!_input) return;
    _input->setText("");
    // Called directly, so the counter and button are right even if setting the text from code
    // sends no CHANGE.
    refresh();
}

void TextSendBox::dispose() {
    // Dropped first, so nothing calls back into the box while its children are being disposed.
    _listeners.clear();
    _onSend = nullptr;
    rt::Sprite::dispose();
    _input.reset();
    _send.reset();
    _counter.reset();
}

}  // namespace game
