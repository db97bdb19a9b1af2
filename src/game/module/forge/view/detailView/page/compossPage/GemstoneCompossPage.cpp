/*
 * Joins the gem list to the compose button and decides how a compose proceeds. A tap in the list
 * stores the gem's item id and enables or disables the button; pressing it looks that id up again
 * in the bag and either sends the request at once or opens the choice dialog. Both ways disable
 * the button after a request, so the next compose needs another tap on a gem.
 */
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossPage.h"

#include <algorithm>
#include <exception>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/alert/JInfoSuspender.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/type/HelpInfomationType.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/forge/logic/GemLogic.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossAlert.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossDetailPage.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossListItem.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

constexpr double RIBBON_HEIGHT = 44, BUTTONS_HEIGHT = 80;
// Two lines of message and the 70-high buttons need more than the 200 the
// dialog was once given.
constexpr double CHOICE_HEIGHT = 300;
// This is 8, the smallest count that allows two composes. With 7 held, once and all would both
// mean one, so no question is asked.
constexpr uint32_t COMPOSE_ALL_FROM = 2 * GemstoneCompossListItem::COMPOSE_COUNT;

}  // namespace

GemstoneCompossPage::GemstoneCompossPage(double width, double height) : engine::ViewBaseSkin(width, height) {}

void GemstoneCompossPage::initilize() {
    _ribbon = std::make_shared<TitleRed>(languageText("forge.gemstone"), _viewWidth, _viewWidth / 2);
    addChild(_ribbon);
    // The list starts at least 44 down. On a page 800 high with a ribbon 40 high, top is 44 and
    // the list gets 800 - 44 - 80 = 676.
    const double top = std::max(RIBBON_HEIGHT, _ribbon->height() + 4);
    _list = std::make_shared<GemstoneCompossDetailPage>(_viewWidth,
                                                        std::max(1.0, _viewHeight - top - BUTTONS_HEIGHT));
    _list->setY(top);
    addChild(_list);
    _listeners.emplace_back(_list->addEventListener(GemstoneCompossDetailPage::CHANGE, [this](rt::Event& e) {
        const auto* report = std::any_cast<GemTapReport>(&e.data());
        if (!report) return;
        setComposeEnabled(report->isCan);
        // The report names a place, not a gem, so the id is read from the same category's rows
        // now. The id is what is kept, because a bag change can put another gem in that place.
        const auto rows = GemLogic::equipListDataArray(_list->subType());
        const bool inRows = report->dataIndex >= 0 && size_t(report->dataIndex) < rows.size() &&
                            report->id >= 0 && size_t(report->id) < rows[size_t(report->dataIndex)].size();
        _chosenId = inRows ? rows[size_t(report->dataIndex)][size_t(report->id)] : std::string();
    }));

    const char* labels[3] = {"forge.help", "forge.composs", "forge.buyGemstone"};
    // Three buttons leave four equal gaps: a width of 600 gives 15 each and the buttons stand at
    // 15, 210 and 405. Below 540 the gap stays 0.
    const double gap = std::max(0.0, (_viewWidth - 3 * BUTTON_WIDTH) / 4);
    for (size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i] = std::make_shared<GreenButton>(languageText(labels[i]), BUTTON_WIDTH, BUTTON_HEIGHT);
        _buttons[i]->setName(BUTTON_NAMES[i]);
        _buttons[i]->setX(gap + (gap + BUTTON_WIDTH) * double(i));
        _buttons[i]->setY(_viewHeight - BUTTONS_HEIGHT + (BUTTONS_HEIGHT - BUTTON_HEIGHT) / 2);
        addChild(_buttons[i]);
    }
    // No gem is chosen yet; the list's change event enables the button.
    _buttons[COMPOSE]->setEnabled(false);
    _listeners.emplace_back(_buttons[COMPOSE]->addEventListener(rt::PackButton::TRIGGERED,
                                                                [this](rt::Event&) { onCompossBtn(); }));
    _listeners.emplace_back(_buttons[HELP]->addEventListener(
        rt::PackButton::TRIGGERED, [](rt::Event&) { showForgeHelp(HelpInfomationType::HELP_GEMS); }));
    _listeners.emplace_back(_buttons[BUY]->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) {
        openForgePanel(engine::Mediator::create<UseItemMediator>(GEM_BOX_SORT, 0));
    }));
}

void GemstoneCompossPage::setComposeEnabled(bool value) {
    if (_buttons[COMPOSE]) _buttons[COMPOSE]->setEnabled(value);
}

void GemstoneCompossPage::onCompossBtn() {
    // Type and count are read at the press, not at the tap, since the bag may have changed in
    // between.
    auto gem = ItemInfoData::getInstance().getItemVoById(_chosenId);
    if (!gem) {
        // The gem left the bag since it was tapped: there is nothing to compose.
        setComposeEnabled(false);
        return;
    }
    const uint32_t type = gem->itemType;
    const uint32_t count = ItemInfoData::getInstance().getItemNumByType(type);
    // The level is the type's last two digits, and the request asks for type + 1. At level 6, as
    // in type 1506, there is no next level to ask for, so a hint is shown and nothing is sent.
    if (type % 100 >= GEM_MAX_LEV) {
        HintView::hint(languageText("forge.error"));
        return;
    }
    // From four to seven held allow just one compose, so it is sent without asking.
    if (count < COMPOSE_ALL_FROM) {
        ForgeNetLogic::gemCombine(type + 1, 1);
        setComposeEnabled(false);
        return;
    }
    // The dialog may outlive the page, so its callback holds the page weakly and does nothing once
    // it is gone. A page disposed but still referenced is covered by the null test in
    // setComposeEnabled.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    GemstoneCompossAlert::Done done = [self] {
        if (auto page = std::dynamic_pointer_cast<GemstoneCompossPage>(self.lock()))
            page->setComposeEnabled(false);
    };
    // If the dialog cannot be shown, the failure is logged and goes no further. The compose button
    // stays enabled, since only the callback would disable it here, and the player can press it
    // again.
    try {
        engine::JAlert::showRender<GemstoneCompossAlert>(engine::RenderParams{{"renderWidth", _viewWidth},
                                                                              {"renderHeight", CHOICE_HEIGHT},
                                                                              {"typeId", type},
                                                                              {"num", count},
                                                                              {"fun", done}});
    } catch (const std::exception& e) {
        rt::traceErrorf("gem compose: choice not shown: {}", e.what());
    }
}

void GemstoneCompossPage::dispose() {
    // Some of these listeners capture this and use _list and _buttons, so they are removed before
    // either is released.
    _listeners.clear();
    for (auto& button : _buttons) {
        if (button) button->dispose();
        button.reset();
    }
    if (_list) _list->dispose();
    _list.reset();
    _ribbon.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
