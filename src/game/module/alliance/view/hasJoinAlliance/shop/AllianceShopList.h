#pragma once

#include <cstddef>

#include "engine/display/JOpenList.h"
#include "game/module/alliance/logic/AllianceShopLogic.h"

namespace game {

// The goods of one loyalty-shop section, one row each, under a separator
// line, a page of rows at a time; the list does not scroll by itself but
// takes the height of its rows, so the tab around it asks for the next page.
class AllianceShopList : public engine::JOpenList {
public:
    AllianceShopList(double rowWidth, AllianceShopLogic::Section section, uint32_t pageSize);

    // Takes `count` goods (positions 0 .. count - 1 of the section), shows their first page
    // and takes its height.
    void show(size_t count);
    // Shows the next page of the goods, when some are not shown; false when all are.
    bool showMore();
    // Sizes the list to its rows.
    void upItem();
    // The height of the rows shown, each with its gap.
    double listHeight() const { return _listHeight; }

private:
    void fill(size_t count);

    double _rowWidth;
    uint32_t _pageSize;
    uint32_t _pages = 1;
    double _listHeight = 0;
};

}  // namespace game
