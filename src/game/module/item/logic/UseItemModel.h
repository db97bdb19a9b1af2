#pragma once

#include <cstdint>

namespace game {

// How the item-use panel spends an item when its caller gave no use
// function: buy only, use a held stack, or buy and use at once.
class UseItemModel {
public:
    // `buyCount`: the pack size to buy, or how many held items to use.
    // `noUse`: buy the pack into the bag without using it. A use the item
    // rules refuse (or put to a question) is not sent. Raises the request
    // lock "use_quick" once sent.
    static void use(uint32_t itemType, uint32_t itemValue, uint32_t itemValue2, uint32_t buyCount,
                    bool noUse);
};

}  // namespace game
