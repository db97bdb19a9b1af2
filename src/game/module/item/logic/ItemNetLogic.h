#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

class ItemVo;

// The bag's requests (message 5031). Each sends one request and changes
// nothing here: the server's replies and pushes change the bag.
class ItemNetLogic {
public:
    static ItemNetLogic& getInstance();

    // Uses `nCount` of a bag item; with its record, one copy of it whose
    // amount is the count goes along.
    void useItem(const UInt64& i64ItemID = {}, uint32_t nUserID = 0, uint32_t nItemType = 0,
                 uint32_t nCount = 1, const ItemVo* vo = nullptr);
    // Buys shop goods (item type, data 1 and 2, `nNumb` items per pack,
    // `nCount` packs) and uses them at once.
    void buyUseItem(uint32_t nItemType, uint32_t nParam1, uint32_t nUserID = 0, uint32_t nNumb = 1,
                    uint32_t nCount = 1, uint32_t nParam2 = 0);
    // Buys shop goods as a gift for the player `nUserID`.
    void saleAndGiftItem(uint32_t nUserID = 0, uint32_t itemType = 0, uint32_t nData1 = 0,
                         uint32_t nData2 = 0, uint32_t nConfigCount = 1, uint32_t nCount = 1);
    // Sells or compounds `nCount` of a bag item.
    void saleItem(const UInt64& i64ItemID = {}, uint32_t nUserID = 0, uint32_t nItemType = 0,
                  uint32_t nCount = 0);
    void compoundItem(const UInt64& i64ItemID = {}, uint32_t nUserID = 0, uint32_t nItemType = 0,
                      uint32_t nCount = 0);

private:
    ItemNetLogic() = default;
};

}  // namespace game
