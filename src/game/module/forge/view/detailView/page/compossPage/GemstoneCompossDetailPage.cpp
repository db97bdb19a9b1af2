/*
 * Shows one category's gems as a tabbed list and owns the selection record that its rows share. A
 * tab change or a bag notice ends in updateRank, which clears the selection and hands the list
 * fresh row indices; the rows look the gems up themselves. A tap travels from the row to onTap,
 * which stores the place, moves the mark and dispatches the change event last, so listeners
 * already see the new selection.
 */
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossDetailPage.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/display/JList.h"
#include "engine/display/JTabButtonGroup.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/forge/logic/GemLogic.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossListItem.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

// The order is the category number: a tab's index goes unchanged to setCategory and on to
// GemLogic, so moving a label alone would put it over another category's gems.
constexpr const char* LABELS[GemstoneCompossDetailPage::CATEGORIES] = {
    "forge.gemstoneArmy", "forge.gemstoneAtt", "forge.gemstoneRec", "forge.gemstoneOth"};

}  // namespace

GemstoneCompossDetailPage::GemstoneCompossDetailPage(double width, double height)
    : GemstoneCompossDetailPage(
          width, height,
          [](double w, std::shared_ptr<const GemSelection> selection, GemstoneCompossListItem::OnTap tap) {
              return engine::JOpenListItem::create<GemstoneCompossListItem>(w, std::move(selection),
                                                                            std::move(tap));
          },
          true) {}

GemstoneCompossDetailPage::GemstoneCompossDetailPage(double width, double height, MakeRow makeRow,
                                                     bool followsBag)
    : engine::JScrollContainer(width, height) {
    _tabs = std::make_shared<engine::JTabButtonGroup>();
    // A width of 600 gives tabs of 600 / 4 - 6 = 144; below a width of 264 the floor of 60 takes
    // over.
    const double tabWidth = std::max(60.0, width / double(CATEGORIES) - 6);
    for (size_t i = 0; i < CATEGORIES; ++i) {
        auto tab = std::make_shared<TabButton>("s9_tabBtn2Up", "s9_tabBtn2Down", tabWidth, TAB_HEIGHT,
                                               languageText(LABELS[i]));
        tab->setName("gemCategory" + std::to_string(i));
        _tabs->addButton(tab);
    }
    addChild(_tabs);
    _tabListener = _tabs->addEventListener("change", [this](rt::Event&) {
        if (_tabs->selectedIndex() >= 0) setCategory(uint32_t(_tabs->selectedIndex()));
    });
    // Weak, so that the factory kept by the list does not hold the selection itself; each row gets
    // a shared reference from lock, or null once the page's record is gone.
    std::weak_ptr<GemSelection> selection = _selection;
    auto tap = [this](const GemTapReport& report) { onTap(report); };
    _list = std::make_shared<engine::JList>(
        width, std::max(1.0, height - TAB_HEIGHT - 10),
        [width, selection, tap, makeRow]() -> std::shared_ptr<engine::JOpenListItem> {
            return makeRow(width, selection.lock(), tap);
        });
    _list->setY(TAB_HEIGHT + 10);
    addChild(_list);
    _empty = std::make_shared<EmptyListText>(width, std::max(1.0, height - TAB_HEIGHT - 10),
                                             TypeTexts::word("forge.emptyGems"));
    _empty->setY(_list->y() + _empty->y());
    addChild(_empty);
    // Registered once the list and the empty text exist, since each bag notice rebuilds both
    // through updateRank.
    if (followsBag) {
        _registration = InterFaceRegistration(this);
    }
    updateRank();
}

void GemstoneCompossDetailPage::setCategory(uint32_t category) {
    if (category >= CATEGORIES) return;
    // The tab follows, and its change comes back here.
    if (_tabs && _tabs->selectedIndex() != int(category)) {
        _tabs->setSelectedIndex(int(category));
        return;
    }
    // Reached only when the tab already agrees or there are no tabs, so one switch builds the rows
    // once.
    _selection->category = category;
    updateRank();
}

void GemstoneCompossDetailPage::updateRank() {
    // Cleared before setDatas, because a row reads the selection while it is filled; an old place
    // would mark whichever gem now stands there.
    _selection->row = -1;
    _selection->position = -1;
    if (!_list) return;
    std::vector<std::any> rows;
    // The index is stored as uint32_t, the exact type the row casts its data to; another integer
    // type would fail that cast.
    for (uint32_t index : GemLogic::equipListData(_selection->category)) rows.emplace_back(index);
    if (_empty) _empty->follow(rows.size());
    _list->setDatas(std::move(rows));
}

void GemstoneCompossDetailPage::update() {
    updateRank();
}

void GemstoneCompossDetailPage::updateAdd(const ItemInfoReceiveVo&) {
    updateRank();
}

void GemstoneCompossDetailPage::updateRem(const ItemInfoReceiveVo&) {
    updateRank();
}

void GemstoneCompossDetailPage::onTap(const GemTapReport& report) {
    if (!_list) return;
    for (const auto& row : _list->items())
        if (auto gems = std::dynamic_pointer_cast<GemstoneCompossListItem>(row)) gems->showVisible(false);
    // Stored even if the list returns no row for the index: a row filled with it later takes its
    // mark from here.
    _selection->row = report.dataIndex;
    _selection->position = report.id;
    if (auto tapped =
            std::dynamic_pointer_cast<GemstoneCompossListItem>(_list->getItemByIndex(report.dataIndex)))
        tapped->show(report.id);
    dispatchEventWith(CHANGE, false, report);
}

void GemstoneCompossDetailPage::dispose() {
    // The bag notices and the tab listener stop first, so neither calls into the page while its
    // list and tabs are taken down.
    _registration.reset();
    _tabListener.reset();
    if (_list) _list->dispose();
    _list.reset();
    _empty.reset();
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
