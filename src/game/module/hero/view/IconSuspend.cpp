/*
 * Runs the icon chooser from opening to answer. show packs the mode's sizes, title and callback
 * into parameters, showRender unpacks them into members, and initDisplayContent builds the grid
 * and button from those members. The chosen id follows the grid's change events until onChoose
 * hands it over and closes.
 */
#include "game/module/hero/view/IconSuspend.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/view/HeroIconPage.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"

namespace game {

void IconSuspend::show(uint32_t type, OnComplete onComplete) {
    // Every type but the hero one gets the emblem layout. On a stage 800 high the hero dialog asks
    // for 240 and the other for 400.
    const bool hero = type == HeroLogic::HERO_ICON_TYPE;
    engine::JAlert::showRender<IconSuspend>(engine::RenderParams{
        {"renderWidth", 0.8 * engine::StageConstants::stageWidth},
        {"renderHeight", (hero ? 0.3 : 0.5) * engine::StageConstants::stageHeight},
        {"type", type},
        {"pageH", hero ? 150.0 : 350.0},
        {"nameTitle", TypeTexts::word(hero ? "information.chooseIcon"
                                           : "alliance.noJoinAlliance.createAlliance.chooseIcon")},
        {"onComplete", std::move(onComplete)}});
}

IconSuspend::IconSuspend() = default;
IconSuspend::~IconSuspend() = default;

void IconSuspend::showRender(const std::any& data) {
    // The members are set before the base class takes over, because initDisplayContent reads them.
    // The title goes into a copy, as the parameters are const.
    if (const engine::RenderParams* params = engine::RenderParams::from(data)) {
        _type = uint32_t(params->number("type", 1));
        _pageH = std::max(1.0, params->number("pageH", 150));
        if (const auto* done = params->as<OnComplete>("onComplete")) _onComplete = *done;
        engine::RenderParams titled = *params;
        titled.set("title", params->text("nameTitle"));
        AlertDefaultRender::showRender(std::any(titled));
        return;
    }
    AlertDefaultRender::showRender(data);
}

void IconSuspend::initDisplayContent() {
    const double width = std::max(1.0, _renderWidth - 60);
    _page = std::make_shared<HeroIconPage>(width, _pageH, _type);
    // A negative current index falls back to the first id. With no ids _chosen stays as it was and
    // onChoose reports nothing.
    if (!_page->ids().empty()) _chosen = _page->ids()[size_t(std::max(0, _page->currentIndex()))];
    _change = _page->addEventListener(HeroIconPage::CHANGE, [this](rt::Event& event) {
        if (const auto* id = std::any_cast<uint32_t>(&event.data())) _chosen = *id;
    });
    auto box = std::make_shared<rt::Sprite>();
    // The box measures the full content width, so that the dialog centres the grid and the button.
    auto span = std::make_shared<rt::Quad>(width, 1, 0);
    span->setAlpha(0);
    span->setTouchable(false);
    box->addChild(span);
    box->addChild(_page);
    _choose = std::make_shared<GreenButton>(TypeTexts::word("iconSus.choose"), 200, 55);
    _choose->setName("btn_choose");
    _choose->setX((width - 200) / 2);
    _choose->setY(_pageH + 10);
    box->addChild(_choose);
    _chooseTap = _choose->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onChoose(); });
    _content2->addChild(box);
}

void IconSuspend::onChoose() {
    // The callback runs before close, while the page it depends on still exists; nothing of the
    // dialog is touched after close.
    if (_onComplete && !_page->ids().empty()) _onComplete(_chosen);
    close();
}

void IconSuspend::dispose() {
    _change.reset();
    _chooseTap.reset();
    // Null when the content was not built or was already disposed of.
    if (_page) _page->dispose();
    _page.reset();
    _choose.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
