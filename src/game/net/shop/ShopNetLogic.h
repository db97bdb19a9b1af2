#pragma once

#include <cstdint>

namespace game {

// The shops' requests (5029).
class ShopNetLogic {
public:
    // Action 1: the goods of a shop (1001 gold, 1002 honour, 1003 loyalty).
    static void requestGoodsListByShopType(uint32_t shopType);
    // Action 5: buys `count` packs of `packSize` of the goods; the use-at-once flag goes as given.
    static void buyGoods(uint32_t shopType, uint32_t itemType, uint32_t data1, uint32_t data2 = 0,
                         uint32_t packSize = 1, uint32_t count = 1, uint32_t useFlag = 0);
};

}  // namespace game
