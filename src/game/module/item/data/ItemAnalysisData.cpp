/*
 * Keeps the process-wide row keys of the item lists, turns a key list into row indices and counts
 * how many of an offer's item the bag holds.
 */
#include "game/module/item/data/ItemAnalysisData.h"

#include "game/data/datas/ItemInfoData.h"
#include "game/data/vo/GoodsVo.h"

namespace game {

ItemAnalysisData& ItemAnalysisData::getInstance() {
    static ItemAnalysisData instance;
    return instance;
}

void ItemAnalysisData::resetForTests() {
    // Assigning a fresh object empties the three key lists in place, so references from
    // `getInstance` stay valid.
    getInstance() = ItemAnalysisData();
}

std::vector<uint32_t> ItemAnalysisData::indices(const Keys& keys) {
    std::vector<uint32_t> ids(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) ids[i] = static_cast<uint32_t>(i);
    return ids;
}

uint32_t ItemAnalysisData::getGoodsInBagNum(const GoodsVo& goodsVo) {
    auto item = ItemInfoData::getInstance().getItemVoByType(goodsVo.nItemType, goodsVo.nItemData1,
                                                            goodsVo.nItemData2);
    return item ? item->amount : 0;
}

}  // namespace game
