/*
 * Builds the two-tab record view and keeps the column heads in step with the chosen tab. initView
 * creates both pages and the tab widget, and the widget's "change" event then leads to showHeads,
 * which replaces the heads for the tab now selected. Outside callers switch tabs through
 * selectTab, which does nothing until initView has run. dispose drops the listener before it takes
 * the widgets apart.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopRecord.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JTabButtonPage.h"
#include "game/customUI/button/TabButton.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceRecordItemPage.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceRecordPage.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopRecordListItem.h"
#include "runtime/codec/XmlTree.h"

namespace game {

namespace {

constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceShopList.shopRecord.";

// Falls back to an empty caption when the language pool is not set, so the tabs can still be built
// without texts.
std::string caption(const std::string& path, const std::string& attribute) {
    return engine::Pools::language ? engine::Pools::language->attribute(WORDS + path, attribute)
                                   : std::string();
}

}  // namespace

void AllianceShopRecord::initView() {
    if (_inited) return;
    _inited = true;
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    // The tab row and the heads strip are taken off the height first, and the result is kept at 1
    // or more so that a very low view still gives the pages a positive size.
    const double pageHeight = std::max(1.0, height - TAB_HEIGHT - AllianceRecordItemPage::HEIGHT);
    _total = engine::ViewBaseSkin::create<AllianceRecordPage>(AllianceShopRecordListItem::CONTRIBUTION, width,
                                                              pageHeight);
    _buy = engine::ViewBaseSkin::create<AllianceRecordPage>(AllianceShopRecordListItem::PURCHASE, width,
                                                            pageHeight);
    auto tab = [&](int index, const std::string& path, const std::string& attribute) {
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / 2, TAB_HEIGHT,
                                                  caption(path, attribute));
        button->setName(TAB_PREFIX + std::to_string(index));  // for the desktop's control input
        return button;
    };
    _tabs = std::make_shared<engine::JTabButtonPage>(0);
    addChild(_tabs);
    // Buttons and pages are paired by position: index 0 is the totals, index 1 the purchases.
    // showHeads relies on this order when it compares the selected index with 1.
    _tabs->addButtonsAndPages({tab(1, "total", "totalName"), tab(2, "buyRecord", "buyRecordName")},
                              {_total, _buy});
    // Moves the pages down by the height of the heads, which showHeads places directly below the
    // tab row.
    _tabs->movePageTo(0, AllianceRecordItemPage::HEIGHT);
    _changeListener = _tabs->addEventListener("change", [this](rt::Event&) { showHeads(); });
    // The first heads are built by a direct call, because the listener was attached after the
    // widget had been given its starting index.
    showHeads();
}

void AllianceShopRecord::showHeads() {
    if (!_tabs) return;
    // The heads are replaced rather than refilled, so the old strip is removed and disposed first;
    // otherwise the strips would pile up on top of one another.
    if (_heads) _heads->removeFromParent(true);
    const bool purchases = _tabs->selectedIndex() == 1;
    _heads = std::make_shared<AllianceRecordItemPage>(
        purchases ? AllianceRecordItemPage::buyRecordItemList() : AllianceRecordItemPage::totalItemList(),
        std::max(1.0, _viewWidth));
    _heads->setY(TAB_HEIGHT);
    addChild(_heads);
}

void AllianceShopRecord::selectTab(int index) {
    if (_tabs) _tabs->setSelectedIndex(index);
}

void AllianceShopRecord::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void AllianceShopRecord::dispose() {
    if (isDisposed()) return;
    // The listener's lambda holds a bare this, so it goes first and no change event can reach
    // showHeads during the teardown.
    _changeListener.reset();
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _heads.reset();
    _total.reset();
    _buy.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
