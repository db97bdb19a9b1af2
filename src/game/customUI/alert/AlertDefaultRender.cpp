/*
 * Builds the ribbon dialog from a single `showRender` call: a display object is just hung into the
 * content area, while any other data runs size, background, close button, ribbon, the
 * `initDisplayContent` hook and then the layout. The `init` methods create parts and
 * `advanceJudgeSizeLayout` places them, so it has to follow them. `_renderWidth` and
 * `_renderHeight` are the shared state: the layout raises the height, and `_viewRect` is fitted
 * from both afterwards.
 */
#include "game/customUI/alert/AlertDefaultRender.h"

#include <algorithm>
#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/display/Centering.h"
#include "engine/display/JButton.h"
#include "engine/display/RenderParams.h"
#include "engine/display/STextField.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/customUI/alert/AlertRenderSteps.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"

namespace game {

AlertDefaultRender::AlertDefaultRender() : _content2(std::make_shared<rt::Sprite>()) {
    _renderWidth = 0.95 * engine::StageConstants::stageWidth;
    _viewRect.fitWidth(_renderWidth);
    _viewRect.fitHeight(_renderHeight);
}

AlertDefaultRender::~AlertDefaultRender() = default;

// The base goes first, because the content area is then placed relative to `_bg`.
void AlertDefaultRender::initBg(const engine::AlertBgFactory& bgClass) {
    engine::DefaultAlertRender::initBg(bgClass);
    AlertRenderSteps::putAbove(*this, _content2, _bg);
}

// The size argument is ignored. The ribbon takes half the render width of the first call, and
// later calls change just its text.
void AlertDefaultRender::initTitle(const std::string& text, double) {
    if (!_title2) {
        _title2 = std::make_shared<TitleRed>(text, 0, _renderWidth / 2);
        _title2->setTouchable(false);
        addChild(_title2);
    }
    _title2->setText(text);
}

void AlertDefaultRender::initContent(const std::string& text, double size) {
    if (!_content) {
        _content = AlertRenderSteps::messageField(size);
        addChild(_content);
    }
    _content->setFontSize(size);
    _content->setText(text);
}

void AlertDefaultRender::showRender(const std::any& data) {
    // A display object ends the work here: no background, ribbon or layout, and the render is only
    // widened to the contents.
    if (AlertRenderSteps::takeContents(data, *_content2, _renderWidth)) {
        _viewRect.fitWidth(_renderWidth);
        _viewRect.fitHeight(_renderHeight);
        return;
    }
    const engine::RenderParams* params = engine::RenderParams::from(data);
    AlertRenderSteps::takeSize(params, _renderWidth, _renderHeight);
    initBg([] { return engine::ViewBaseSkin::create<JAlertBg>(); });
    initCloseBtn([] { return std::make_shared<CloseButton>(); });
    initTitle(params ? params->text("title") : std::string());
    initDisplayContent();
    // Raises `_renderHeight`, so the view rectangle is fitted after it.
    advanceJudgeSizeLayout();
    _viewRect.fitWidth(_renderWidth);
    _viewRect.fitHeight(_renderHeight);
}

// Safe to picture with numbers: a ribbon 50 high, content 200 high and no buttons need 50 + 200 +
// 45 = 295, so a render height of 300 stays and becomes 330; a second run gives 360. Lines are
// created on first need and reused.
void AlertDefaultRender::advanceJudgeSizeLayout() {
    constexpr double g = GAP;
    double lineWidth = _renderWidth - 30;
    double ribbonY = g, ribbonHeight = 0;
    if (_title2) {
        _title2->setX(engine::halfShift(_renderWidth - _title2->width()));
        _title2->setY(g);
        ribbonHeight = _title2->height();
    }
    if (!_lineTop) _lineTop = std::make_shared<Jline>(lineWidth);
    if (_lineTop->parent() != this) {
        _lineTop->setX(g);
        addChild(_lineTop);
    }
    _lineTop->setY(ribbonY + ribbonHeight + g / 2);

    double contentHeight = _content2->height();
    if (_content) {
        _content->setX(4 * g);
        // The width is set before the height is read below, since the field grows downward as its
        // text wraps. At a render width of 600 the message is 480 wide, from 60 to 540.
        _content->setWidth(std::trunc(_renderWidth - 120));
        _content->setY(ribbonY + ribbonHeight + 3 * g / 2);
        contentHeight = std::max(_content->height(), _content2->height());
    }
    // Without buttons 45 is reserved, otherwise the first button's height plus 60.
    double buttons = _btns.empty() ? 3 * g : _btns.front()->height() + 4 * g;
    _renderHeight = std::max(ribbonHeight + contentHeight + buttons, _renderHeight) + 2 * g;

    AlertRenderSteps::placeCloseButton(_closeBtn, _renderWidth);
    _content2->setX(engine::halfShift(_renderWidth - _content2->width()));
    _content2->setY(ribbonY + ribbonHeight + g);
    // Places the buttons before the lower line, which takes its y from the last of them.
    layoutButtonRow(3 * g);
    if (!_btns.empty()) {
        if (!_lineBottom) _lineBottom = std::make_shared<Jline>(lineWidth);
        if (_lineBottom->parent() != this) addChild(_lineBottom);
        _lineBottom->setX(g);
        _lineBottom->setY(_btns.back()->y() - g - 5);
    }
    // Comes last, when the final height is known.
    AlertRenderSteps::sizeBackground(_bg, _renderWidth, _renderHeight);
}

void AlertDefaultRender::dispose() {
    if (isDisposed()) return;
    // The lines and the ribbon are null if the dialog was never laid out, hence the test on each
    // part.
    for (rt::DisplayObjectPtr part : {rt::DisplayObjectPtr(_title2), rt::DisplayObjectPtr(_content2),
                                      rt::DisplayObjectPtr(_lineTop), rt::DisplayObjectPtr(_lineBottom)})
        if (part) part->removeFromParent(true);
    _title2.reset();
    _content2.reset();
    _lineTop.reset();
    _lineBottom.reset();
    engine::DefaultAlertRender::dispose();
}

}  // namespace game
