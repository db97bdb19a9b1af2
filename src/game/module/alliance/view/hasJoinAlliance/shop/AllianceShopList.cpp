/*
 * Feeds a list with plain positions, from which each row looks up its own good, and keeps the
 * list's visible area as tall as its rows.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopList.h"

#include <algorithm>
#include <any>
#include <vector>

#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopListItem.h"
#include "runtime/display/Quad.h"

namespace game {

AllianceShopList::AllianceShopList(double rowWidth, AllianceShopLogic::Section section, uint32_t pageSize)
    : engine::JOpenList([rowWidth, section] {
          return engine::JOpenListItem::create<AllianceShopListItem>(rowWidth, section);
      }),
      _rowWidth(rowWidth) {
    setShowItemNum(pageSize);
    setIsScrollAbled(false);
    auto line = std::make_shared<rt::Quad>(rowWidth, 2, 0x8A6A3A);
    line->setTouchable(false);
    addRawChild(line);
}

// The positions are stored as int because the row casts to exactly that type. A count of 0 gives
// an empty list.
void AllianceShopList::show(size_t count) {
    std::vector<std::any> positions;
    for (size_t i = 0; i < count; ++i) positions.emplace_back(static_cast<int>(i));
    setDatas(std::move(positions));
    upItem();
}

void AllianceShopList::upItem() {
    // Measured from the rows themselves: the list lays them out only when drawn.
    _listHeight = 0;
    // The gap is counted after the last row too: three rows of 160 with a gap of 5 give 495.
    for (const auto& row : items()) _listHeight += row->getHeight() + gap();
    setVisibeRect(_rowWidth, std::max(1.0, _listHeight));
}

}  // namespace game
