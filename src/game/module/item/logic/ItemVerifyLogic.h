#pragma once

#include <cstdint>
#include <string>

namespace game {

// The item rules of use: here the toast that tells what a used item did.
class ItemVerifyLogic {
public:
    static ItemVerifyLogic& getInstance();

    // The toast after a use of `num` items of a type, by the sort of its
    // item row: VIP points (502), hero experience (503) and resources (101)
    // show data 1 times the number, VIP time (501) and the peace shield (304)
    // data 2 as hours:minutes:seconds, boxes (sorts 400 to 499) nothing, any
    // other sort the item's name and "item.hint5"; no row, nothing.
    void itemHintLogic(uint32_t itemType, uint32_t nData1, uint32_t nData2, uint32_t num);
    // The text of that toast, empty when none is shown.
    static std::string hintText(uint32_t itemType, uint32_t nData1, uint32_t nData2, uint32_t num);

private:
    ItemVerifyLogic() = default;
};

}  // namespace game
