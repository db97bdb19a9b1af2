/*
 * Runs the two ranking tabs and asks the server for the overview of the one selected. The tab
 * widget reports a change, onTabChange() empties the shared page list and sends the query, and the
 * page then shows what arrives. _shownTab holds the last tab asked for, so the same tab is not
 * asked twice in a row.
 */
#include "game/module/more/view/rank/RankSkin.h"

#include <algorithm>

#include "engine/display/JTabButtonPage.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/more/data/RankTopListData.h"
#include "game/module/more/logic/RankNetLogic.h"
#include "game/module/more/view/rank/RankOverviewPage.h"
#include "runtime/text/TextField.h"

namespace game {

void RankSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    const double pageHeight = std::max(1.0, double(containerViewHeight()) - TAB_HEIGHT);
    centreContainer();
    auto tab = [&](const char* key, const char* name) {
        // The two buttons together are 2 wider than the view: 321 each for a width of 640.
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", (width + 2) / 2,
                                                  TAB_HEIGHT, TypeTexts::word(key));
        if (const auto& label = button->textField()) {
            label->setFontSize(TAB_FONT_SIZE);
            label->setBold(true);
        }
        button->setName(name);
        return button;
    };
    _userPage = std::make_shared<RankOverviewPage>(width, pageHeight, true);
    _alliancePage = std::make_shared<RankOverviewPage>(width, pageHeight, false);
    _tabs = std::make_shared<engine::JTabButtonPage>(0);
    _container->addChild(_tabs);
    // The order counts: onTabChange() takes index 0 for the players' tab and any later one for the
    // alliances'.
    _tabs->addButtonsAndPages(
        {tab("more.rank.singlerank", "rankUserTab"), tab("more.rank.alliancerank", "rankAllianceTab")},
        {_userPage, _alliancePage});
    _tabs->movePageTo();
    _changeListener = _tabs->addEventListener("change", [this](rt::Event&) { onTabChange(); });
    // The listener is added after the pages, so the first tab is asked for by hand. Had a change
    // event already done it, _shownTab would stop a second query.
    onTabChange();
}

void RankSkin::onTabChange() {
    const int selected = _tabs ? _tabs->selectedIndex() : -1;
    // A negative index means no tab is selected. _shownTab starts at -1, so the first real
    // selection passes.
    if (selected < 0 || selected == _shownTab) return;
    _shownTab = selected;
    // Both tabs share this list, so the other tab's lines must go before the new query.
    RankTopListData::getInstance().removeAllPage();
    if (selected == 0)
        RankNetLogic::queryUserAllTopList();
    else
        RankNetLogic::queryAllianceAllTopList();
}

void RankSkin::dispose() {
    // The listener's function uses this skin, so it is dropped before the tabs are taken down.
    _changeListener = {};
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _userPage.reset();
    _alliancePage.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
