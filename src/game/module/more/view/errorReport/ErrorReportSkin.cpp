/*
 * Runs a text form: typing updates the counter and the button, and a tap on the button checks the
 * text, clears the field and passes the text to RankNetLogic. Both events go through virtual
 * handlers, so a derived form can replace them without attaching listeners again. The controls
 * exist only between initialize and dispose, and the handlers use them without a null check.
 */
#include "game/module/more/view/errorReport/ErrorReportSkin.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/more/logic/RankNetLogic.h"
#include "game/module/more/view/MoreRowParts.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Scale9Image.h"

namespace game {

void ErrorReportSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle(TypeTexts::word("more.errorReport"));
    const double width = containerViewWidth();
    centreContainer();
    // The field keeps 25 free on both sides: a width of 600 gives 550, from 25 to 575. The floor
    // of 1 keeps a narrow panel from producing a zero or negative size.
    const double inputWidth = std::max(1.0, width - 50);
    _input = std::make_shared<rt::TextInput>();
    _input->setName(INPUT_NAME);
    _input->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", inputWidth, INPUT_HEIGHT));
    _input->setSize(inputWidth, INPUT_HEIGHT);
    _input->setPadding(10, 5, 0, 10);
    _input->setFontName("Helvetica");
    _input->setFontSize(24);
    _input->setColor(MoreRowParts::DARK);
    _input->setTextAlign(rt::HAlign::Left);
    _input->textField().setVAlign(rt::VAlign::Top);
    _input->textField().setWordWrap(true);
    _input->setMaxChars(MAX_CHARS);
    _input->setIsEditable(true);
    _input->setX(25);
    _input->setY(20);
    _container->addChild(_input);
    _counter = MoreRowParts::text(inputWidth, 30, 20, MoreRowParts::LIGHT, rt::HAlign::Right);
    _counter->setVAlign(rt::VAlign::Bottom);
    _counter->setText("0/" + std::to_string(MAX_CHARS));
    _counter->setX(_input->x());
    // The counter is 30 high, so at y -10 it ends at the field's top edge, 20.
    _counter->setY(_input->y() - 30);
    _container->addChild(_counter);
    _button = std::make_shared<GreenButton>(TypeTexts::word("more.errorSend"));
    _button->setName(SEND_NAME);
    // The button's right edge lies 10 inside the field's, at 565 for a panel width of 600.
    _button->setX(_input->x() + inputWidth - 10 - _button->width());
    _button->setY(_input->y() + INPUT_HEIGHT + 10);
    // The field starts empty, and the button must match that before the first change event.
    _button->setEnabled(false);
    _container->addChild(_button);
    _listeners.emplace_back(
        _input->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { onTextChange(); }));
    _listeners.emplace_back(
        _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSend(); }));
    _input->setFocus();
}

void ErrorReportSkin::onTextChange() {
    _button->setEnabled(_input->length() > 0);
    _counter->setText(std::to_string(_input->length()) + "/" + std::to_string(MAX_CHARS));
}

void ErrorReportSkin::onSend() {
    const std::string text = _input->text();
    // The check runs before the field is cleared, so a refused text is still there to edit.
    if (!WordUtils::isTextOK(text, false)) {
        HintView::hint(REFUSED);
        return;
    }
    if (text.empty()) return;
    // The text was copied above, so clearing the field does not affect what is sent.
    _input->setText("");
    // Brings the counter back to 0/150 and disables the button, so the same report is not sent by
    // a second tap.
    onTextChange();
    RankNetLogic::errorSend(text);
}

void ErrorReportSkin::dispose() {
    // The listeners capture this form and go before the controls they are attached to.
    _listeners.clear();
    _input.reset();
    _counter.reset();
    _button.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
