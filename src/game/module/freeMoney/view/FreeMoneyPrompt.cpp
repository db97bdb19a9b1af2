/*
 * Builds the benefits prompt from top to bottom in one pass, with a running y that places each
 * part under the one before. Its texts are fixed language entries, so it reads nothing from the
 * award itself. The red button closes the dialog through a listener that is dropped on disposal.
 */
#include "game/module/freeMoney/view/FreeMoneyPrompt.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/RedButton.h"
#include "game/module/freeMoney/view/FreeMoneyParts.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double SPACE = 20;
constexpr double LINE_HEIGHT = 30;
constexpr double BULLET_GAP = 10;
constexpr double RED_BUTTON_WIDTH = 230;
constexpr double RED_BUTTON_HEIGHT = 50;

}  // namespace

void FreeMoneyPrompt::initDisplayContent() {
    FreeMoneyParts::hideCloseButton(_closeBtn);
    const double width = _renderWidth - 80;
    using P = FreeMoneyParts;
    double y = P::addLine(*_content2, languageText("freeMoney.addTitle"), 24, P::WHITE, width, 0, 40);
    // The title ends at 40 and this line at 72; the extra 10 puts the panel at 82.
    y = P::addLine(*_content2, languageText("freeMoney.add"), 18, P::WHITE, width, y, 32) + 10;
    const double panelWidth = _renderWidth - 100;
    // The panel is 20 narrower than the content, so this comes to 10 at any dialog width.
    const double panelX = (width - panelWidth) / 2;
    // Padding above and below, five lines and the four gaps between them: 40 + 150 + 80 = 270.
    const double panelHeight = 2 * SPACE + LINES * LINE_HEIGHT + (LINES - 1) * SPACE;
    // Added before the lines so that it lies behind them.
    P::addPanel(*_content2, panelX, y, panelWidth, panelHeight);
    double lineY = y + SPACE;
    for (int i = 1; i <= LINES; ++i) {
        double textX = panelX + SPACE;
        // Without the bullet picture the text simply starts at the panel's padding.
        if (auto bullet = engine::SkinAssets::image("img_freeMoney1")) {
            bullet->setX(textX);
            bullet->setY(lineY + (LINE_HEIGHT - bullet->height()) / 2);
            bullet->setTouchable(false);
            _content2->addChild(bullet);
            textX += bullet->width() + BULLET_GAP;
        }
        // The width is what remains up to the panel's right padding, so a wider bullet shortens
        // the text instead of pushing it out.
        auto text =
            engine::JTextField::line(panelX + panelWidth - SPACE - textX, LINE_HEIGHT, 18, P::PALE_YELLOW);
        text->setHAlign(rt::HAlign::Left);
        text->setText(languageText("freeMoney.des" + std::to_string(i)));
        text->setX(textX);
        text->setY(lineY);
        _content2->addChild(text);
        // Lines follow every 50, from 102 to 302; the last ends at 332, 20 above the panel's
        // bottom at 352.
        lineY += LINE_HEIGHT + SPACE;
    }
    _red = std::make_shared<RedButton>(languageText("freeMoney.close"), RED_BUTTON_WIDTH, RED_BUTTON_HEIGHT);
    _red->setName("freeMoneyPrompt:close");  // for the desktop's control input
    // Changes a copy of the button's style, so that everything but size and colour stays as it
    // was.
    rt::PackTextStyle style = _red->labelStyle();
    style.fontSize = 22;
    style.color = FreeMoneyParts::WHITE;
    _red->setLabelStyle(style);
    _red->setX((width - RED_BUTTON_WIDTH) / 2);
    _red->setY(y + panelHeight + SPACE);
    _redListener = _red->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
    _content2->addChild(_red);
    // The button ends at 82 + 270 + 20 + 50 = 422, which fits within the minimum of 540.
    _renderHeight = std::max(_renderHeight, MIN_HEIGHT);
}

void FreeMoneyPrompt::dispose() {
    if (isDisposed()) return;
    _redListener.reset();
    _red.reset();
    NewAlertDefaultRender::dispose();
}

}  // namespace game
