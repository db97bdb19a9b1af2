/*
 * Builds an activity window with two tabs and keeps its title in step with the tab chosen.
 * initialize() hands the tab widget the buttons and pages in matching order, shows the first page
 * and asks for the activity's data. From then on the widget's change event leads to onTabChange(),
 * which also requests the history again when index 1 is chosen.
 */
#include "game/module/activitys/view/ActivityDefailSkin.h"

#include <algorithm>
#include <vector>

#include "engine/display/JTabButtonPage.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/logic/ActivityNetLogic.h"
#include "game/module/activitys/view/ActivityDefailPage.h"
#include "game/module/activitys/view/ActivityHistoryPage.h"

namespace game {

void ActivityDefailSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    for (const char* label : LABELS) {
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / 2, TAB_HEIGHT);
        button->setName(label);
        button->setText(TypeTexts::word(label));
        buttons.push_back(button);
    }
    // A container no taller than the 70 of the tab bar still gives the pages a height of 1 instead
    // of zero or less.
    const double pageHeight = std::max(1.0, height - TAB_HEIGHT);
    _detail = engine::ViewBaseSkin::create<ActivityDefailPage>(int(width), int(pageHeight), _type);
    _history = engine::ViewBaseSkin::create<ActivityHistoryPage>(width, pageHeight);
    _tabPage = std::make_shared<engine::JTabButtonPage>(0);
    _container->addChild(_tabPage);
    _tabPage->addButtonsAndPages(buttons, {_detail, _history});
    _tabPage->movePageTo(0, 0);
    _change = _tabPage->addEventListener("change", [this](rt::Event&) { onTabChange(); });
    // The listener is attached after the first page move, so this direct call sets the opening
    // title.
    onTabChange();
    ActivityNetLogic::queryActivityData(_type);
}

void ActivityDefailSkin::onTabChange() {
    if (!_tabPage) return;
    if (_tabPage->selectedIndex() == 1) {
        _history->RequsetDate();
        setTitle(TypeTexts::word("activity.historyDetail"));
    } else {
        setTitle(TypeTexts::word("activity.activityDetail"));
    }
}

void ActivityDefailSkin::dispose() {
    // Ending the listener first keeps the teardown of the widget from calling back into
    // onTabChange().
    _change.reset();
    // The tab widget disposes its pages.
    if (_tabPage) _tabPage->dispose();
    _tabPage.reset();
    _detail.reset();
    _history.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
