/*
 * Lays out the award-given dialog in two stages. initDisplayContent makes the title, message and
 * button, and advanceJudgeSizeLayout lets the base class arrange them and then sets its own
 * positions over that result. The panel is made in the layout stage, because its width follows
 * from the dialog's width.
 */
#include "game/module/freeMoney/view/FreeMoneyComplete.h"

#include <algorithm>

#include "engine/display/JButton.h"
#include "engine/display/STextField.h"
#include "game/customUI/alert/AlertRenderSteps.h"
#include "game/customUI/alert/NewBg.h"
#include "game/customUI/button/RedButton.h"
#include "game/module/freeMoney/view/FreeMoneyParts.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double TITLE_SIZE = 22;
constexpr double MESSAGE_SIZE = 18;
constexpr double PANEL_TOP = 110;  // under the background's top band
constexpr double PANEL_SIDE = 40;
constexpr double BUTTON_GAP = 50;
constexpr double RED_BUTTON_WIDTH = 240;
constexpr double RED_BUTTON_HEIGHT = 50;
constexpr double BOTTOM = 90;  // the background's bottom band and a margin

}  // namespace

void FreeMoneyComplete::initDisplayContent() {
    initTitle(languageText("freeMoney.error"), TITLE_SIZE);
    if (_title) _title->setColor(FreeMoneyParts::WHITE);
    initContent(languageText("freeMoney.message"), MESSAGE_SIZE);
    _content->setColor(FreeMoneyParts::PALE_YELLOW);
    _content->setHAlign(rt::HAlign::Center);
    // The two sizes handed to the factory are ignored in favour of the red button's own 240 by 50.
    initBtns({{0, languageText("freeMoney.sure"), [](const std::string& label, double, double) {
                   auto button = std::make_shared<RedButton>(label, RED_BUTTON_WIDTH, RED_BUTTON_HEIGHT);
                   button->setName("freeMoneyComplete:sure");  // for the desktop's control input
                   return button;
               }}});
    FreeMoneyParts::hideCloseButton(_closeBtn);
}

void FreeMoneyComplete::advanceJudgeSizeLayout() {
    NewAlertDefaultRender::advanceJudgeSizeLayout();
    if (_title) _title->setX((_renderWidth - _title->width()) / 2);
    // The title stands in the middle of the background's top band, clear of its rim.
    if (auto bg = std::dynamic_pointer_cast<NewBg>(_bg); bg && _title && bg->topImage()) {
        _title->setVAlign(rt::VAlign::Center);
        _title->setY(bg->y() + (bg->topImage()->height() - _title->height()) / 2);
    }
    const double width = _renderWidth - 2 * PANEL_SIDE;
    // Made on the first layout only, so another pass doesn't stack a second translucent panel over
    // it.
    if (!_panel) {
        _panel = FreeMoneyParts::addPanel(*this, PANEL_SIDE, PANEL_TOP, width, PANEL_HEIGHT);
        // addPanel puts the panel on top; moving it to the message's index pushes the message one
        // up, so the text is drawn over the panel.
        if (_panel && _content) setChildIndex(_panel.get(), getChildIndex(_content.get()));
    }
    if (_content) {
        _content->setX(PANEL_SIDE + 20);
        _content->setWidth(width - 40);
        // Centres the message on the panel: a height of 60 gives 110 + 40 = 150. One taller than
        // 140 starts at the panel's top rather than above it.
        _content->setY(PANEL_TOP + std::max(0.0, (PANEL_HEIGHT - _content->height()) / 2));
    }
    const double buttonY = PANEL_TOP + PANEL_HEIGHT + BUTTON_GAP;
    for (const auto& button : _btns) {
        button->setX((_renderWidth - button->width()) / 2);
        button->setY(buttonY);
    }
    // The button stands at 110 + 140 + 50 = 300, so the dialog needs 300 + 50 + 90 = 440; a height
    // of 400 is raised to that. The background is sized afterwards to take in the new height.
    _renderHeight = std::max(_renderHeight, buttonY + RED_BUTTON_HEIGHT + BOTTOM);
    AlertRenderSteps::sizeBackground(_bg, _renderWidth, _renderHeight);
}

}  // namespace game
