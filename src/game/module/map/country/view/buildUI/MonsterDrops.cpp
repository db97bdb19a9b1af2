/*
 * Supplies the drop row shared by several map pop-ups: which items to list, where their pictures
 * are, and the row of cells itself. Callers either pass the list to build() at once or build empty
 * cells and set their addresses later.
 */
#include "game/module/map/country/view/buildUI/MonsterDrops.h"

#include "engine/display/JUnit.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/MyStaticData.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "runtime/controls/ControlEvents.h"

namespace game {

std::vector<uint32_t> MonsterDrops::list(const std::shared_ptr<const MonstorCfgVo>& row) {
    if (!row) return {70036, 70023, 70033, 30001};
    return row->items();
}

std::string MonsterDrops::address(uint32_t itemType) {
    auto data = MyStaticData::current();
    // Missing static data and a missing item row end in the same fallback, such as
    // "item/70036.img".
    if (auto row = data ? data->item.get(itemType) : nullptr)
        return row->catalog + "/" + std::to_string(row->icon) + ".img";
    return "item/" + std::to_string(itemType) + ".img";
}

std::vector<std::shared_ptr<ItemUnit>> MonsterDrops::build(rt::DisplayObjectContainer& parent, double x,
                                                           double y, double width,
                                                           const std::vector<uint32_t>& items,
                                                           const std::string& suspendId) {
    std::vector<std::shared_ptr<ItemUnit>> cells;
    for (size_t i = 0; i < CELLS; ++i) {
        auto cell = engine::JUnit::create<ItemUnit>();
        // Centres each cell in its quarter of the width. With x 20, width 500 and cells 80 wide,
        // the first stands at 20 + 62.5 - 40 = 42.5 and the next 125 further on.
        cell->setX(x + width * (double(i) + 0.5) / CELLS - cell->width() / 2);
        cell->setY(y);
        // Entries past the fourth are not shown.
        cell->setUrl(i < items.size() ? address(items[i]) : std::string());
        parent.addChild(cell);
        if (!suspendId.empty() && i < items.size()) {
            // Captured by value, since the caller's list may be gone when the tap comes.
            const uint32_t type = items[i];
            // The listener lives as long as the cell.
            cell->addEventListener(rt::ControlEvents::TRIGGERED, [suspendId, type](rt::Event&) {
                MapPopupDialogs::openItem(suspendId, type);
            });
        }
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace game
