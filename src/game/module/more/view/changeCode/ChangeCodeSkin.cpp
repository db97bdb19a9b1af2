/*
 * Turns the report form into a code form by restyling the field, button and counter its base has
 * made. The base also attached the listeners, which reach the handlers here through virtual calls.
 */
#include "game/module/more/view/changeCode/ChangeCodeSkin.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/more/logic/RankNetLogic.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Scale9Image.h"

namespace game {

void ChangeCodeSkin::initialize() {
    // This must come first: it creates the three controls that the lines below change.
    ErrorReportSkin::initialize();
    setTitle(TypeTexts::word("more.code"));
    const double width = containerViewWidth();
    const double inputWidth = std::max(1.0, width - 50);
    _input->setName("codeInput");
    // The backslash makes the last hyphen a plain character instead of a range sign.
    _input->setRestrict(std::string(CODE_CHARACTERS));
    _input->setMaxChars(MAX_CODE_CHARS);
    _input->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", inputWidth, CODE_HEIGHT));
    _input->setSize(inputWidth, CODE_HEIGHT);
    _input->setPadding(0, 5, 0, 10);
    _input->textField().setWordWrap(false);
    _input->textField().setVAlign(rt::VAlign::Center);
    _input->setTextAlign(rt::HAlign::Center);
    _input->setY(CODE_Y);
    _button->setName("codeExchange");
    _button->setText(TypeTexts::word("more.exchange"));
    _button->setSize(0, 60);
    // Centring reads the button's width, so it follows the text and size calls.
    _button->setX((width - _button->width()) / 2);
    _button->setY(_input->y() + CODE_HEIGHT + 10);
    _counter->setText(TypeTexts::word("more.inputCode"));
    _counter->setHAlign(rt::HAlign::Center);
    // The counter serves as the caption here, its lower edge 15 above the field: a height of 30
    // puts it at 220 - 15 - 30 = 175.
    _counter->setY(_input->y() - 15 - _counter->height());
}

// The base version is not called, because it would replace the caption with a character count.
void ChangeCodeSkin::onTextChange() {
    _button->setEnabled(_input->length() > 0);
}

void ChangeCodeSkin::onSend() {
    // The code is copied before the field is cleared, so the copy is what gets sent.
    const std::string code = _input->text();
    if (code.empty()) return;
    _input->setText("");
    onTextChange();
    RankNetLogic::changeCode(code);
}

}  // namespace game
