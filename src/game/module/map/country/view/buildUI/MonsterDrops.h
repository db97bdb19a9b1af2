#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
}

namespace game {

class ItemUnit;
class MonstorCfgVo;

// The drop row of the monster, corpse and rebel army pop-ups: up to four
// item cells from the row's drop list, or a fixed list without a row.
class MonsterDrops {
public:
    static constexpr size_t CELLS = 4;

    // The row's drop list; 70036, 70023, 70033, 30001 without a row.
    static std::vector<uint32_t> list(const std::shared_ptr<const MonstorCfgVo>& row);
    // The item row's picture, or "item/" + type + ".img" without one.
    static std::string address(uint32_t itemType);
    // Four cells in a row from x over `width`, filled from the list; a cell
    // without an entry shows no picture. With `suspendId` a tap opens the
    // item's dialog over that pop-up, without it the cells do nothing.
    static std::vector<std::shared_ptr<ItemUnit>> build(rt::DisplayObjectContainer& parent, double x,
                                                        double y, double width,
                                                        const std::vector<uint32_t>& items,
                                                        const std::string& suspendId = "");
};

}  // namespace game
