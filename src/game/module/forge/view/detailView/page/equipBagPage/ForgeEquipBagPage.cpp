/*
 * Puts a row of tab buttons above the grid and passes the chosen index on to the grid, which does
 * the listing itself. initilize() builds the tabs, then the grid, and only then starts to listen,
 * because the listener uses both. dispose() drops the listener first for the same reason.
 */
#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagPage.h"

#include <algorithm>
#include <string>

#include "engine/display/JTabButtonGroup.h"
#include "game/customUI/button/TabButton.h"
#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagDetailPage.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

// Entry n names the tab whose pieces the grid lists for index n, so this order and the grid's own
// table of kinds must change together.
constexpr const char* LABELS[ForgeEquipBagPage::TABS] = {"forge.total",    "forge.weapon", "forge.armor",
                                                         "forge.cuish",    "forge.helmet", "forge.ring",
                                                         "forge.ornament", "forge.hufu"};

}  // namespace

ForgeEquipBagPage::ForgeEquipBagPage(double width, double height, double tabRoom)
    : engine::ViewBaseSkin(width, height), _tabRoom(tabRoom) {}

void ForgeEquipBagPage::initilize() {
    _tabs = std::make_shared<engine::JTabButtonGroup>(TAB_GAP);
    // A view 556 wide gives tabs of (556 + 84) / 8 = 80. A room of 515 cuts them to (515 - 7 * 5)
    // / 8 = 60.
    double tabWidth = (_viewWidth + TAB_OVERHANG) / double(TABS);
    // The group sets its gap between the tabs: a row cut to the room counts them.
    if (_tabRoom > 0) tabWidth = std::min(tabWidth, (_tabRoom - double(TABS - 1) * TAB_GAP) / double(TABS));
    for (size_t i = 0; i < TABS; ++i) {
        auto tab = std::make_shared<TabButton>("s9_tabBtn2Up", "s9_tabBtn2Down", tabWidth, TAB_HEIGHT,
                                               languageText(LABELS[i]));
        tab->setName("equipBagTab" + std::to_string(i));
        _tabs->addButton(tab);
    }
    addChild(_tabs);
    _grid = std::make_shared<ForgeEquipBagDetailPage>(_viewWidth, std::max(1.0, _viewHeight - TAB_HEIGHT));
    _grid->setY(TAB_HEIGHT);
    addChild(_grid);
    _tabListener = _tabs->addEventListener("change", [this](rt::Event&) {
        if (_tabs->selectedIndex() >= 0) _grid->setSubType(_tabs->selectedIndex());
    });
    // The first tab is set by hand, since a selection made while the buttons were added came
    // before the listener. A negative index counts as tab 0.
    _grid->setSubType(std::max(0, _tabs->selectedIndex()));
}

void ForgeEquipBagPage::dispose() {
    _tabListener.reset();
    if (_grid) _grid->dispose();
    _grid.reset();
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
