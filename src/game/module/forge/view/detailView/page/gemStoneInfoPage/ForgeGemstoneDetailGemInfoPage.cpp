/*
 * Lays a strip of category tabs over a single list that all categories share. A change event from
 * the tabs hands the selected index to the list, which then takes the rows of that category.
 */
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailGemInfoPage.h"

#include <algorithm>
#include <string>

#include "engine/display/JTabButtonGroup.h"
#include "game/customUI/button/TabButton.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailInfoPage.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

constexpr const char* LABELS[ForgeGemstoneDetailGemInfoPage::CATEGORIES] = {
    "forge.gemstoneArmy", "forge.gemstoneAtt", "forge.gemstoneRec", "forge.gemstoneOth"};

}  // namespace

void ForgeGemstoneDetailGemInfoPage::build() {
    // Side by side without overlapping, so that each tab's edge shows.
    _tabs = std::make_shared<engine::JTabButtonGroup>(0);
    // The tabs share the full width: a page 540 wide gives four tabs of 135.
    const double tabWidth = _width / double(CATEGORIES);
    for (size_t i = 0; i < CATEGORIES; ++i) {
        auto tab = std::make_shared<TabButton>("s9_tabBtn2Up", "s9_tabBtn2Down", tabWidth, TAB_HEIGHT,
                                               languageText(LABELS[i]));
        tab->setName(TAB_NAME + std::to_string(i));
        _tabs->addButton(tab);
    }
    addChild(_tabs);
    // The list takes what the tabs leave, and at least 1 on a page no higher than the strip.
    _list = engine::ViewBaseSkin::create<ForgeGemstoneDetailInfoPage>(_width,
                                                                      std::max(1.0, _height - TAB_HEIGHT));
    _list->setY(TAB_HEIGHT);
    addChild(_list);
    // No event is needed for the first fill, since the list starts at category 0. A negative index
    // means no selection and leaves the list as it is.
    _tabListener = _tabs->addEventListener("change", [this](rt::Event&) {
        if (_tabs->selectedIndex() >= 0 && _list) _list->setSubType(_tabs->selectedIndex());
    });
}

void ForgeGemstoneDetailGemInfoPage::dispose() {
    // The callback captures this page and uses both the tabs and the list, so it goes before
    // either of them.
    _tabListener.reset();
    if (_list) _list->dispose();
    _list.reset();
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    ForgeGemstoneTabPage::dispose();
}

}  // namespace game
