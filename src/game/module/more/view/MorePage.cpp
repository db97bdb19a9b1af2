/*
 * Builds the menu grid from the entries MoreLogic supplies and runs an entry's opener when its
 * cell is tapped. Cells and openers are filled in step, so one position serves both lists. Placing
 * waits until all cells exist, because the column gap is worked out from the size of the first.
 */
#include "game/module/more/view/MorePage.h"

#include <cmath>
#include <string>

#include "engine/display/JUnit.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/more/logic/MoreLogic.h"
#include "game/module/more/view/MoreUnit.h"

namespace game {

MorePage::MorePage(double width, double height) : JScrollContainer(width, height) {
    for (const MoreLogic::Entry& entry : MoreLogic::getInstance().moreInfomationArr()) {
        const size_t position = _cells.size();
        auto cell = engine::JUnit::create<MoreUnit>();
        cell->setUrl(entry.row->catalog + "/" + std::to_string(entry.row->icon) + ".img");
        cell->setText(TypeTexts::dbName(entry.row->name));
        cell->setName(CELL_PREFIX + std::to_string(position));
        // The position is captured by value, so each listener keeps its own after the loop moves
        // on.
        _listeners.emplace_back(cell->addEventListener(engine::JUnit::TRIGGERED,
                                                       [this, position](rt::Event&) { onCell(position); }));
        _cells.push_back(cell);
        _openers.push_back(entry.open);
    }
    // front() below needs at least one cell.
    if (_cells.empty()) return;
    const double cellWidth = _cells.front()->cellWidth();
    const double cellHeight = _cells.front()->cellHeight();
    // Five cells share the width between the margins, leaving four gaps: width 640 and cells of
    // 100 give (640 - 40 - 500) / 4 = 25.
    const double gap = std::floor((width - 2 * MARGIN - COLUMNS * cellWidth) / (COLUMNS - 1));
    for (size_t i = 0; i < _cells.size(); ++i) {
        // Cell 7 lands in column 2 of row 1, counted from 0.
        _cells[i]->setX(MARGIN + (gap + cellWidth) * double(i % COLUMNS));
        _cells[i]->setY((ROW_GAP + cellHeight) * double(i / COLUMNS));
        addChild(_cells[i]);
    }
}

void MorePage::onCell(size_t position) {
    // Calling an empty std::function would throw, so an entry without an opener ignores its tap.
    if (position < _openers.size() && _openers[position]) _openers[position]();
}

void MorePage::dispose() {
    // The listeners capture this page, so they go before the cells they are attached to.
    _listeners.clear();
    for (auto& cell : _cells) cell->dispose();
    _cells.clear();
    _openers.clear();
    engine::JScrollContainer::dispose();
}

}  // namespace game
