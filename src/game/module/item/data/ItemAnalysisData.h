#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class GoodsVo;

// The row keys the shop, bag, item-use and gift lists share: a list view
// puts its keys into one list and hands its index list to its list widget;
// each row reads the key at its index. Whoever sets a list last wins; the
// lists live for the process and are not cleared at logout.
class ItemAnalysisData {
public:
    using Keys = std::vector<std::string>;

    static ItemAnalysisData& getInstance();
    static void resetForTests();

    Keys shops;     // shop offer keys
    Keys items;     // bag item ids
    Keys useItems;  // the item-use panel's keys

    // 0, 1, ..., n - 1 for the current length of the matching key list.
    std::vector<uint32_t> shopIds() const { return indices(shops); }
    std::vector<uint32_t> itemIds() const { return indices(items); }
    std::vector<uint32_t> useItemIds() const { return indices(useItems); }

    // The amount of the first bag item with the offer's item type and data 1
    // (and data 2 when the offer's is not 0); 0 when the bag has none.
    static uint32_t getGoodsInBagNum(const GoodsVo& goodsVo);

private:
    ItemAnalysisData() = default;
    static std::vector<uint32_t> indices(const Keys& keys);
};

}  // namespace game
