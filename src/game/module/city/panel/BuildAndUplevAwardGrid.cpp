/*
 * Turns a level row into award cells and lays them out on a container owned elsewhere.
 * `setStaticVo` drops the old cells, lets `entriesOf` choose the entries, makes one cell for each
 * and has `setY` place them. Cells, entries and row count change together, so `height` matches
 * what is laid out. The destructor takes no cell off the parent; `dispose` does.
 */
#include "game/module/city/panel/BuildAndUplevAwardGrid.h"

#include <cmath>

#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildAndUplevAwardItem.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game {
namespace {

constexpr size_t COLUMNS = 2;

}  // namespace

BuildAndUplevAwardGrid::BuildAndUplevAwardGrid(double cellWidth, double gapX, double gapY,
                                               std::shared_ptr<rt::DisplayObjectContainer> parent, double x,
                                               double y)
    : _cellWidth(cellWidth), _gapX(gapX), _gapY(gapY), _parent(parent), _x(x), _y(y) {}

BuildAndUplevAwardGrid::~BuildAndUplevAwardGrid() = default;

std::vector<std::pair<uint32_t, uint32_t>> BuildAndUplevAwardGrid::effectSlots(const BuildUplevCfgVo& row) {
    return {{row.effecttype1, row.effectvalue1},
            {row.effecttype2, row.effectvalue2},
            {row.effecttype3, row.effectvalue3},
            {row.effecttype4, row.effectvalue4},
            {row.effecttype5, row.effectvalue5}};
}

// Rounding matters here: a raw total of 29 arrives as 0.29, and 0.29 * 100 is slightly below 29 in
// a double, which a bare cast would cut to 28.
uint32_t BuildAndUplevAwardGrid::cityMarchEffect() {
    // The total comes as the raw sum / 100; back to the raw sum, exactly.
    return static_cast<uint32_t>(std::llround(CityLogic::getTotalEffevtValue(MARCH_EFFECT) * 100));
}

std::vector<int32_t> BuildAndUplevAwardGrid::entriesOf(const BuildUplevCfgVo& row) {
    std::vector<int32_t> entries;
    const auto slots = effectSlots(row);
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto [type, value] = slots[i];
        if (type == 0) continue;
        // Index 2 is the third slot. With a city total of 3, a value of 3 is left out and a value
        // of 4 is kept, for which the cell then shows the gain of 1.
        if (i == 2 && type == MARCH_EFFECT && value <= cityMarchEffect()) continue;
        entries.push_back(int32_t(type));
    }
    if (row.awardheroexp != 0) entries.push_back(BuildAndUplevAwardItem::HERO_EXP);
    if (row.awardscore != 0) entries.push_back(BuildAndUplevAwardItem::SCORE);
    return entries;
}

void BuildAndUplevAwardGrid::setStaticVo(const std::shared_ptr<const BuildUplevCfgVo>& row) {
    // Compares the pointer, not the contents, so frequent refills with the same row object cost
    // nothing. A null row passes on to clear the grid.
    if (row == _staticVo) return;
    _staticVo = row;
    removeCells();
    if (!row) return;
    _entries = entriesOf(*row);
    // The parent is held weakly; once it is gone the cells are still made and counted, but shown
    // nowhere.
    auto parent = _parent.lock();
    for (size_t i = 0; i < _entries.size(); ++i) {
        auto cell = std::make_shared<BuildAndUplevAwardItem>(_cellWidth, _entries[i]);
        cell->setStaticVo(*row);
        _cells.push_back(cell);
        if (parent) parent->addChild(cell);
    }
    // Rounds up, so five cells give (5 + 1) / 2 = 3 rows.
    _rows = (_cells.size() + COLUMNS - 1) / COLUMNS;
    setY(_y);
}

void BuildAndUplevAwardGrid::setY(double value) {
    _y = value;
    for (size_t i = 0; i < _cells.size(); ++i) {
        // Fills row by row: cell 3 gets row 1, column 1.
        const size_t r = i / COLUMNS, c = i % COLUMNS;
        _cells[i]->setX(_x + (_cellWidth + _gapX) * double(c));
        _cells[i]->setY(_y + (BuildAndUplevAwardItem::HEIGHT + _gapY) * double(r));
    }
}

double BuildAndUplevAwardGrid::height() const {
    if (_rows == 0) return 0;
    // The gap below the last row is not counted: three rows with a gap of 10 give 3 * 66 - 10 =
    // 188.
    return double(_rows) * (BuildAndUplevAwardItem::HEIGHT + _gapY) - _gapY;
}

void BuildAndUplevAwardGrid::removeCells() {
    for (const auto& cell : _cells) {
        cell->removeFromParent();
        cell->dispose();
    }
    _cells.clear();
    _entries.clear();
    _rows = 0;
}

void BuildAndUplevAwardGrid::dispose() {
    removeCells();
    // Forgotten too, or a later `setStaticVo` with the same row would return early and leave the
    // grid empty.
    _staticVo.reset();
}

}  // namespace game
