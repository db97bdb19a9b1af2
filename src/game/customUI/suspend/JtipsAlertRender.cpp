/*
 * Shows one message above one confirm button on the base alert, with the title and its line
 * hidden; the button ends the dialog through `close`, and `dispose` drops the button's listener
 * before the parts themselves.
 */
#include "game/customUI/suspend/JtipsAlertRender.h"

#include <algorithm>

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/controls/ControlEvents.h"

namespace game {

JtipsAlertRender::JtipsAlertRender() = default;
JtipsAlertRender::~JtipsAlertRender() = default;

void JtipsAlertRender::showRender(const std::any& data) {
    AlertDefaultRender::showRender(data);
    if (_title2) _title2->setVisible(false);
    if (_lineTop) _lineTop->setVisible(false);
    const engine::RenderParams* params = engine::RenderParams::from(data);

    _button = std::make_shared<GreenButton>(TypeTexts::word("tempWord20"), BUTTON_WIDTH);
    // The message gets what the button and the gap leave: a content height of 200 and a button 60
    // high give 200 - 60 - 15 = 125. The button starts right where the message ends, so the 15
    // stay free beneath the button.
    double messageHeight = std::max(0.0, double(viewRectHeight()) - _button->height() - BUTTON_GAP);
    _button->setX((_renderWidth - BUTTON_WIDTH) / 2);
    _button->setY(viewRectY() + messageHeight);
    addChild(_button);
    _buttonListener =
        _button->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { close(); });

    // Without parameters the dialog still opens, with an empty message.
    _message = std::make_shared<engine::JTextField>(viewRectWidth(), messageHeight,
                                                    params ? params->text("params1") : std::string());
    _message->setX(viewRectX());
    _message->setY(viewRectY());
    addChild(_message);
    // The close button stays drawn above the message.
    if (_closeBtn && _closeBtn->parent() == this) swapChildren(_message.get(), _closeBtn.get());
}

void JtipsAlertRender::dispose() {
    if (isDisposed()) return;
    _buttonListener.reset();
    for (const rt::DisplayObjectPtr& part : {rt::DisplayObjectPtr(_button), rt::DisplayObjectPtr(_message)})
        if (part) part->removeFromParent(true);
    _button.reset();
    _message.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
