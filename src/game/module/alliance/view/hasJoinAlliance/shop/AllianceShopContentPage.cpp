/*
 * Puts the three shop pages under a strip of tab buttons and shifts the shown page to suit the
 * selected tab. The tab widget owns the switching; this class reacts to its change event in
 * placePages. The loyalty page is the special case: it supplies a band that is parented here,
 * outside the page, so the page has to start lower and be shorter.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopContentPage.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JTabButtonPage.h"
#include "game/customUI/button/TabButton.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopContent.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopRecord.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShow.h"
#include "runtime/codec/XmlTree.h"

namespace game {

namespace {

constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceShopList.";

// Without a loaded language table the caption is empty, and the tab is still built.
std::string caption(const std::string& path, const std::string& attribute) {
    return engine::Pools::language ? engine::Pools::language->attribute(WORDS + path, attribute)
                                   : std::string();
}

}  // namespace

void AllianceShopContentPage::initilize() {
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    const double pageWidth = std::max(1.0, width - PAGE_NARROWER);
    // Each page ends at this page's foot: the loyalty page stands the band's height lower than
    // the others, below the tab strip, so it is that much shorter.
    const double belowTabs = std::max(1.0, height - TAB_HEIGHT);
    // With a height of 900, the tabs leave 800 for the other pages, and the band of 90 leaves 710
    // for this one.
    const double loyaltyHeight = std::max(1.0, belowTabs - AllianceShopContent::gapHeight());
    _loyalty = std::make_shared<AllianceShopContent>(pageWidth, loyaltyHeight);
    _honor = std::make_shared<AllianceShopShow>(pageWidth, belowTabs);
    _records = std::make_shared<AllianceShopRecord>(pageWidth, belowTabs);
    auto tab = [&](int index, const std::string& path, const std::string& attribute) {
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", (width + 6) / 3,
                                                  TAB_HEIGHT, caption(path, attribute));
        button->setName(TAB_PREFIX + std::to_string(index));  // for the desktop's control input
        return button;
    };
    _tabs = std::make_shared<engine::JTabButtonPage>(0);
    addChild(_tabs);
    // Buttons and pages pair up by position. The loyalty shop must stay first, because placePages
    // recognises it by index 0.
    _tabs->addButtonsAndPages(
        {tab(0, "shopName", "name"), tab(1, "shopList", "listName"), tab(2, "shopRecord", "recordName")},
        {_loyalty, _honor, _records});
    _changeListener = _tabs->addEventListener("change", [this](rt::Event&) { placePages(); });
    // The listener was attached after the pages were added, so the first placement is made by
    // hand.
    placePages();
}

// The band is null until the loyalty page has run its initView, and is then skipped. The parent
// tests keep repeated calls from adding or removing it twice. The page's offset becomes 20 across
// and 90 down for loyalty, 20 and 0 for the others.
void AllianceShopContentPage::placePages() {
    if (!_tabs || !_loyalty) return;
    const bool loyalty = _tabs->selectedIndex() == 0;
    // The loyalty tab keeps a band for its loyalty line between the tabs and its goods.
    if (const auto& band = _loyalty->band()) {
        if (loyalty && !band->parent()) addChild(band);
        if (!loyalty && band->parent()) band->removeFromParent();
        band->setX(PAGE_NARROWER / 2);
        band->setY(TAB_HEIGHT);
    }
    _tabs->movePageTo(PAGE_NARROWER / 2, loyalty ? AllianceShopContent::gapHeight() : 0);
}

void AllianceShopContentPage::selectTab(int index) {
    if (_tabs) _tabs->setSelectedIndex(index);
}

// Gives -1 while there is no tab widget, before initilize or after dispose.
int AllianceShopContentPage::selectedTab() const {
    return _tabs ? _tabs->selectedIndex() : -1;
}

void AllianceShopContentPage::dispose() {
    if (isDisposed()) return;
    _changeListener.reset();
    // Detached while the loyalty page still holds it, since that page's own dispose releases the
    // band.
    if (_loyalty && _loyalty->band()) _loyalty->band()->removeFromParent();
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _loyalty.reset();
    _honor.reset();
    _records.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
