#pragma once

#include <cstddef>

#include "engine/display/JOpenList.h"
#include "game/module/alliance/logic/AllianceShopLogic.h"

namespace game {

// The goods of one loyalty-shop section, one row each, under a separator
// line; the list does not scroll by itself but takes the height of its rows.
class AllianceShopList : public engine::JOpenList {
public:
    AllianceShopList(double rowWidth, AllianceShopLogic::Section section, uint32_t pageSize);

    // Shows `count` goods (positions 0 .. count - 1 of the section) and takes their height.
    void show(size_t count);
    // Sizes the list to its rows.
    void upItem();
    // The height of the rows shown, each with its gap.
    double listHeight() const { return _listHeight; }

private:
    double _rowWidth;
    double _listHeight = 0;
};

}  // namespace game
