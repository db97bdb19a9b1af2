/*
 * Turns the stored wounded or damaged units into a grid of tiles and a treatment plan that share
 * one row order. A rebuild drops the old tiles, filters the store by kind, restarts the plan, lays
 * out a tile per plan row and then announces the totals. Taps travel the other way: a tile calls
 * back into the page, which passes the tap on as a bubbling event carrying the row's index.
 */
#include "game/module/hospital/view/HospitalPage.h"

#include <cmath>

#include "engine/display/JTextField.h"
#include "game/customUI/others/JNameItem.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/CureRepairInfoVo.h"

namespace game {

namespace {

constexpr double EMPTY_FONT_SIZE = 22;

}  // namespace

HospitalPage::HospitalPage(double width, double height, bool isArmy)
    : engine::JScrollContainer(width, height),
      _pageWidth(width),
      _isArmy(isArmy),
      _plan(isArmy ? TreatmentPlan::TROOP_SPEED_ATTRIBUTE : TreatmentPlan::TRAP_SPEED_ATTRIBUTE) {}

void HospitalPage::removeTiles() {
    for (const auto& tile : _list) {
        tile->removeFromParent();
        tile->dispose();
    }
    _list.clear();
    if (_emptyText) {
        _emptyText->removeFromParent();
        _emptyText->dispose();
        _emptyText.reset();
    }
}

void HospitalPage::update() {
    removeTiles();
    const auto& stored = CureRepairData::getInstance().cureRepairList();
    const HospitalLogic::Entries entries =
        _isArmy ? HospitalLogic::getGeneralArmy(stored) : HospitalLogic::getSpecialArmy(stored);
    _totalRecoverNum = HospitalLogic::recoverArmyNum(entries);
    _totalAllNum = HospitalLogic::recoverArmyTotalNum(entries);
    _plan.rebuild(entries);

    // The page owns the tiles and the tiles own this callback, so a strong pointer here would keep
    // both alive in a cycle.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    const auto onTap = [self](const HospitalItem::Tap& tap) {
        auto page = std::dynamic_pointer_cast<HospitalPage>(self.lock());
        if (!page || page->scrolling()) return;
        page->dispatchEventWith(JNameItem::CILCK, true, tap);
    };
    const auto& rows = _plan.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(rows[i].armyId);
        auto tile = engine::JUnit::create<HospitalItem>(row, rows[i].held, rows[i].chosen, i, onTap);
        const double tileWidth = tile->skin() ? tile->skin()->width() : tile->width();
        // The rest of the width is shared among the three gaps. Width 640 with tiles of 130 gives
        // (640 - 50 - 520) / 3, cut to 23, so tiles start at 25, 178, 331 and 484. Width 440 with
        // tiles of 110 gives -16: the tiles overlap.
        const double gap =
            std::trunc((_pageWidth - 2 * EDGE - TILES_PER_ROW * tileWidth) / (TILES_PER_ROW - 1));
        tile->setX(double(i % TILES_PER_ROW) * (tileWidth + gap) + EDGE);
        tile->fitRedLine(tileWidth + gap - 4);
        tile->setY(double(i / TILES_PER_ROW) * tile->height());
        addChild(tile);
        _list.push_back(tile);
    }
    if (_list.empty()) {
        _emptyText = std::make_shared<engine::JTextField>(
            _pageWidth, 40, TypeTexts::word(_isArmy ? "hospital.no1" : "hospital.no2"), 0xFFFFFF);
        _emptyText->setFontSize(EMPTY_FONT_SIZE);
        _emptyText->setY(40);
        addChild(_emptyText);
    }
    // Sent last, and for an empty list too, so listeners find the tiles, plan and totals already
    // rebuilt.
    dispatchEventWith(CHANGE, true, Change{_totalRecoverNum, _totalAllNum});
}

void HospitalPage::dispose() {
    removeTiles();
    engine::JScrollContainer::dispose();
}

}  // namespace game
