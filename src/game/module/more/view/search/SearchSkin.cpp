/*
 * Lays two tabs over a single `SearchPage` and passes the index of the selected tab on as the
 * page's search kind. One page serves both kinds, so it is emptied by `setSubType` at each change
 * instead of being rebuilt. The first tab and kind are set by hand before the change listener is
 * attached.
 */
#include "game/module/more/view/search/SearchSkin.h"

#include <algorithm>

#include "engine/display/JTabButtonGroup.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/more/view/search/SearchPage.h"
#include "runtime/text/TextField.h"

namespace game {

void SearchSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    centreContainer();
    _tabs = std::make_shared<engine::JTabButtonGroup>(0);
    // The order counts: index 0 must be the players' tab and index 1 the alliances'.
    for (const auto& [key, name] :
         {std::pair{"more.search4", "searchPlayersTab"}, std::pair{"more.search5", "searchAlliancesTab"}}) {
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / 2 + 1, TAB_HEIGHT,
                                                  TypeTexts::word(key));
        if (const auto& label = button->textField()) {
            label->setFontSize(TAB_FONT_SIZE);
            label->setBold(true);
        }
        button->setName(name);
        _tabs->addButton(button);
    }
    _tabs->setSelectedIndex(0);
    _container->addChild(_tabs);
    _page = engine::ViewBaseSkin::create<SearchPage>(
        width, std::max(1.0, double(containerViewHeight()) - TAB_HEIGHT));
    _page->setY(TAB_HEIGHT);
    _container->addChild(_page);
    _page->setSubType(0);
    _changeListener = _tabs->addEventListener("change", [this](rt::Event&) {
        // A negative index must not reach the page, which treats every kind but 0 as alliances.
        if (_page && _tabs->selectedIndex() >= 0) _page->setSubType(_tabs->selectedIndex());
    });
}

void SearchSkin::dispose() {
    // Dropped first, as its handler uses both the page and the tabs.
    _changeListener = {};
    if (_page) _page->dispose();
    _page.reset();
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
