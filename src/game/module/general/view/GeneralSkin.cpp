/*
 * Builds a two-tab panel and keeps the page in front up to date. initialize lays out the fill, the
 * two tabs and their pages; after that each change event of the tab widget leads to onChange,
 * which refreshes the selected page from the data held at that moment. Only the first tab sends a
 * request.
 */
#include "game/module/general/view/GeneralSkin.h"

#include <algorithm>

#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonPage.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/general/logic/GeneralNetLogic.h"
#include "game/module/general/view/GeneralListItem.h"
#include "game/module/general/view/GeneralPage.h"
#include "runtime/display/Quad.h"
#include "runtime/text/TextField.h"

namespace game {

GeneralSkin::GeneralSkin() = default;

void GeneralSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    // The strip is raised by TAB_RAISE, so it covers 70 - 25 = 45 of the container: a height of
    // 800 leaves 755 for a page. The floor of 1 keeps the size positive in a very small container.
    const double pageHeight = std::max(1.0, double(containerViewHeight()) - TAB_HEIGHT + TAB_RAISE);
    centreContainer();
    auto fill = std::make_shared<rt::Quad>(std::max(1.0, width), std::max(1.0, double(containerViewHeight())),
                                           FILL_COLOUR);
    fill->setTouchable(false);
    _container->addChild(fill);
    auto tab = [&](const char* key) {
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / 2, TAB_HEIGHT,
                                                  TypeTexts::word(key));
        if (const auto& label = button->textField()) label->setFontSize(36);
        return button;
    };
    _generals = std::make_shared<GeneralPage>(GeneralListItem::GENERALS, width, pageHeight);
    _fragments = std::make_shared<GeneralPage>(GeneralListItem::FRAGMENTS, width, pageHeight);
    _tabs = std::make_shared<engine::JTabButtonPage>(0);
    _tabs->setY(-TAB_RAISE);
    _container->addChild(_tabs);
    _tabs->addButtonsAndPages({tab("general.general"), tab("general.fragment")}, {_generals, _fragments});
    _tabs->movePageTo();
    _changeListener = _tabs->addEventListener("change", [this](rt::Event&) { onChange(); });
    // The listener is added after movePageTo, so the first tab gets its data through this direct
    // call.
    onChange();
}

// Index 0 is the generals page, 1 the fragments page, in the order given to addButtonsAndPages.
// The page is redrawn at once from what is held, without waiting for a reply to the query.
void GeneralSkin::onChange() {
    if (!_tabs) return;
    if (_tabs->selectedIndex() == 0 && !GeneralsListData::getInstance().initQuery())
        GeneralNetLogic::queryGeneralList();
    if (_tabs->selectedIndex() == 0 && _generals) _generals->updateGeneralsList();
    if (_tabs->selectedIndex() == 1 && _fragments) _fragments->updateGeneralsList();
}

// The listener goes first, so that taking the tabs down cannot lead back into onChange.
void GeneralSkin::dispose() {
    _changeListener.reset();
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _generals.reset();
    _fragments.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
