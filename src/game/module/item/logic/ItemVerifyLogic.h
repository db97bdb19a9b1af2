#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The item rules of use: the check before a use, and the toast that tells
// what a used item did.
class ItemVerifyLogic {
public:
    static ItemVerifyLogic& getInstance();

    // Whether a use must not be sent now: refused with a toast (toasts by the
    // sort's rule, some only with `isHint`), or a YES/NO question is open
    // because a buff of the same kind runs or a shield meets a stationed
    // general; its YES calls `callFunc`, the very request the caller was about
    // to send (its arguments bound in). False: send it.
    bool isItemNoUse(uint32_t itemType, uint32_t data1 = 0, uint32_t data2 = 0, uint32_t amount = 1,
                     bool isHint = true, std::function<void()> callFunc = {});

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
