/*
 * Builds a text entry dialog on top of the base alert and passes the confirmed text to the
 * caller's function. `showRender` reads the parameters, then puts the button at the bottom, the
 * counter under the title line and the input between them. The focus handlers swap the placeholder
 * in and out and keep the change listener only while the input has focus, so the counter follows
 * typing and not the placeholder. `onBtn` judges the text before handing it on.
 */
#include "game/customUI/suspend/JtextSuspend.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/net/ByteUtils.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/Jline.h"
#include "game/data/text/Utf8Text.h"
#include "game/data/type/TypeTexts.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double CONFIRM_WIDTH = 200, CONFIRM_HEIGHT = 60;
constexpr double COUNTER_WIDTH = 150, COUNTER_HEIGHT = 30, COUNTER_FONT = 18;
constexpr double INPUT_FONT = 24, INPUT_PADDING = 5, INPUT_GAP = 10;

// Zero, negative and NaN values all give 0, under which typed text is cut to nothing. The cap is
// the int32 maximum because the limit is later cast to int for `setMaxChars`.
uint32_t limitOf(const engine::RenderParams& params) {
    double value = params.number("maxChar");
    if (!(value > 0)) return 0;
    return static_cast<uint32_t>(std::min(value, double(std::numeric_limits<int32_t>::max())));
}

// The text up to its last whole character within `bytes` UTF-8 bytes.
std::string cutToBytes(const std::string& text, size_t bytes) {
    // With a limit of 10 and four 3-byte characters, the character ends are 3, 6, 9 and 12; the
    // last is past 10, so 9 bytes stay and no character is split.
    size_t end = 0;
    for (const Utf8Text::Char& c : Utf8Text::chars(text)) {
        if (c.offset + c.length > bytes) break;
        end = c.offset + c.length;
    }
    return text.substr(0, end);
}

}  // namespace

JtextSuspend::JtextSuspend() = default;
JtextSuspend::~JtextSuspend() = default;

void JtextSuspend::showRender(const std::any& data) {
    AlertDefaultRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (!params) return;
    // Without a "fun" entry the member keeps what it held, so a function set by a derived class
    // survives.
    if (const Fun* given = params->as<Fun>("fun")) fun = *given;
    _str = params->text("str");
    _maxChar = limitOf(*params);

    double innerX = viewRectX(), innerWidth = viewRectWidth(), innerHeight = viewRectHeight();
    _button = std::make_shared<GreenButton>(TypeTexts::word("alliance.hasJoinAlliance.confirmApply"),
                                            CONFIRM_WIDTH, CONFIRM_HEIGHT);
    _button->setX(innerX + (innerWidth - CONFIRM_WIDTH) / 2);
    _button->setY(innerHeight - CONFIRM_HEIGHT);
    addChild(_button);
    _buttonListener =
        _button->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onBtn(); });

    double lineBottom = _lineTop ? _lineTop->y() + _lineTop->height() : viewRectY();
    _counter =
        std::make_shared<engine::JTextField>(COUNTER_WIDTH, COUNTER_HEIGHT, "0/" + std::to_string(_maxChar));
    _counter->setFontSize(COUNTER_FONT);
    _counter->setX(innerX + innerWidth - COUNTER_WIDTH);
    _counter->setY(lineBottom);
    addChild(_counter);

    // The input fills what the other parts leave: with the counter at y 50 it starts at 50 + 30 +
    // 10 = 90, and a button at y 340 makes it 250 high. In a dialog too small for it, the size
    // stops at 0.
    double inputWidth = std::max(0.0, innerWidth - 2 * innerX);
    double inputTop = _counter->y() + COUNTER_HEIGHT + INPUT_GAP;
    double inputHeight = std::max(0.0, _button->y() - inputTop);
    _desText = std::make_shared<rt::TextInput>();
    _desText->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", inputWidth, inputHeight));
    _desText->setSize(inputWidth, inputHeight);
    _desText->setFontSize(INPUT_FONT);
    _desText->setPadding(INPUT_PADDING);
    _desText->setIsEditable(true);
    _desText->setMaxChars(static_cast<int>(_maxChar));
    _desText->setText(_str);
    _desText->setX((_renderWidth - inputWidth) / 2);
    _desText->setY(inputTop);
    addChild(_desText);
    _focusInListener =
        _desText->addEventListener(rt::ControlEvents::FOCUS_IN, [this](rt::Event&) { onFocusIn(); });
    _focusOutListener =
        _desText->addEventListener(rt::ControlEvents::FOCUS_OUT, [this](rt::Event&) { onFocusOut(); });
}

void JtextSuspend::onFocusIn() {
    // Listening begins before the placeholder is cleared, so the clearing itself sets the counter
    // back to 0.
    _changeListener =
        _desText->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { onTextChange(); });
    if (_desText->text() == _str) _desText->setText("");
}

void JtextSuspend::onFocusOut() {
    // Listening stops first; otherwise the placeholder put back below would be counted as typed
    // text.
    _changeListener.reset();
    if (_desText->text().empty()) _desText->setText(_str);
}

void JtextSuspend::onTextChange() {
    std::string text = _desText->text();
    if (static_cast<uint32_t>(engine::ByteUtils::getStrByteLen(text)) > _maxChar) {
        // Setting the cut text comes back here once, within the limit.
        _desText->setText(cutToBytes(text, _maxChar));
        // The nested call has already written the counter for the cut text.
        return;
    }
    _counter->setText(std::to_string(engine::ByteUtils::getStrByteLen(text)) + "/" +
                      std::to_string(_maxChar));
}

void JtextSuspend::onBtn() {
    if (!_desText) return;
    std::string text = _desText->text();
    // Either refusal below leaves the dialog open with the text as typed, so the player can
    // correct it.
    if (!WordUtils::isTextOK(text, false)) {
        HintView::hint(TypeTexts::word("alliance.hasJoinAlliance.allianceError"));
        return;
    }
    if (text.empty() || text == _str) {
        HintView::hint(TypeTexts::word("alliance.hasJoinAlliance.confirmTextError"));
        return;
    }
    if (fun) {
        Fun call = fun;  // the call may close and dispose this dialog
        call(text);
    }
    close();
}

void JtextSuspend::dispose() {
    if (isDisposed()) return;
    fun = nullptr;
    // The listeners capture a bare `this`, so they go before the parts they watch. The parts are
    // still null if the dialog is disposed before `showRender` has built them.
    _buttonListener.reset();
    _focusInListener.reset();
    _focusOutListener.reset();
    _changeListener.reset();
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_button), rt::DisplayObjectPtr(_desText), rt::DisplayObjectPtr(_counter)})
        if (part) part->removeFromParent(true);
    _button.reset();
    _desText.reset();
    _counter.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
