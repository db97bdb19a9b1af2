#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The item rules of use: whether an item may be used now, and the toast
// that tells what a used item did.
class ItemVerifyLogic {
public:
    // The request a caller is about to send, handed to the check so that a
    // question's YES sends it itself; it gets the caller's `callParm`.
    using CallFunc = std::function<void(const std::any& callParm)>;

    static constexpr uint32_t MARCH_ITEM = 700033;  // usable on the country map without marches out
    static constexpr uint32_t CITY_SHIELD_EFFECT = 2401;
    static constexpr uint32_t ENERGY_ATTR = 63;
    static constexpr uint32_t ENERGY_MAX_ATTR = 64;

    static ItemVerifyLogic& getInstance();

    // True: do not send the request now, because the use was refused with a
    // toast (the level-free ones only when `isHint`) or a YES/NO question is
    // open whose YES calls `callFunc` with `callParm`. `data1`, `data2`,
    // `amount` and `param` take no part. An item without a row may be used.
    bool isItemNoUse(uint32_t itemType, uint32_t data1 = 0, uint32_t data2 = 0, uint32_t amount = 1,
                     bool isHint = true, const std::any& param = {}, CallFunc callFunc = {},
                     std::any callParm = {});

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
