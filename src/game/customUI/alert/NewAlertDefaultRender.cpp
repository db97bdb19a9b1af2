/*
 * Builds the dialog without a ribbon or lines, following the same path as `AlertDefaultRender`: a
 * display object goes straight into the content area, anything else creates the parts and then
 * lays them out. Both ways end by fitting `_viewRect` to the final size. The title is left to the
 * base class and the background can come from the parameters.
 */
#include "game/customUI/alert/NewAlertDefaultRender.h"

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

namespace game {

NewAlertDefaultRender::NewAlertDefaultRender() : _content2(std::make_shared<rt::Sprite>()) {
    _renderWidth = 0.95 * engine::StageConstants::stageWidth;
    _viewRect.fitWidth(_renderWidth);
    _viewRect.fitHeight(_renderHeight);
}

NewAlertDefaultRender::~NewAlertDefaultRender() = default;

// The base call precedes the placing, which needs `_bg` as its reference.
void NewAlertDefaultRender::initBg(const engine::AlertBgFactory& bgClass) {
    engine::DefaultAlertRender::initBg(bgClass);
    AlertRenderSteps::putAbove(*this, _content2, _bg);
}

// The field is made once; further calls change its size and text.
void NewAlertDefaultRender::initContent(const std::string& text, double size) {
    if (!_content) {
        _content = AlertRenderSteps::messageField(size);
        addChild(_content);
    }
    _content->setFontSize(size);
    _content->setText(text);
}

void NewAlertDefaultRender::showRender(const std::any& data) {
    if (!AlertRenderSteps::takeContents(data, *_content2, _renderWidth)) {
        const engine::RenderParams* params = engine::RenderParams::from(data);
        // Runs before any part is made, so the parts and the layout see the requested size.
        AlertRenderSteps::takeSize(params, _renderWidth, _renderHeight);
        const auto* bgClass = params ? params->as<engine::AlertBgFactory>("bgclass") : nullptr;
        // Two tests, for a missing entry and for an entry that holds an empty factory; either
        // falls back to `JAlertBg`.
        if (bgClass && *bgClass)
            initBg(*bgClass);
        else
            initBg([] { return engine::ViewBaseSkin::create<JAlertBg>(); });
        initCloseBtn([] { return std::make_shared<CloseButton>(); });
        // An empty title creates nothing.
        if (std::string title = params ? params->text("title") : std::string(); !title.empty())
            initTitle(title);
        initDisplayContent();
        // Follows the hook so that content added there is measured.
        advanceJudgeSizeLayout();
    }
    _viewRect.fitWidth(_renderWidth);
    _viewRect.fitHeight(_renderHeight);
}

// Every run adds 30 to the height, as the old height is the lower bound. Contents 200 high with
// buttons 50 high need 200 + 110 = 310, which beats a render height of 300 and gives 340; the next
// run gives 370.
void NewAlertDefaultRender::advanceJudgeSizeLayout() {
    constexpr double g = GAP;
    if (_content) {
        _content->setX(4 * g);
        _content->setWidth(std::trunc(_renderWidth - 120));
        _content->setY(3 * g / 2);
    }
    double buttons = _btns.empty() ? 2 * g : _btns.front()->height() + 4 * g;
    _renderHeight = std::max(_content2->height() + buttons, _renderHeight) + 2 * g;
    AlertRenderSteps::placeCloseButton(_closeBtn, _renderWidth);
    _content2->setX(engine::halfShift(_renderWidth - _content2->width()));
    _content2->setY(g);
    // After the height is settled, so the row is laid out in the final dialog.
    layoutButtonRow(3 * g);
    AlertRenderSteps::sizeBackground(_bg, _renderWidth, _renderHeight);
}

void NewAlertDefaultRender::dispose() {
    if (isDisposed()) return;
    // The content area goes before the base disposes the rest, and the pointer is dropped with it.
    if (_content2) _content2->removeFromParent(true);
    _content2.reset();
    engine::DefaultAlertRender::dispose();
}

}  // namespace game
