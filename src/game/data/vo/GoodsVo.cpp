#include "game/data/vo/GoodsVo.h"

#include <cstdint>

#include <fmt/format.h>

#include "game/data/datas/MarkInfoLogic.h"
#include "game/data/tables/ItemCfgLogic.h"

namespace game {

uint32_t GoodsVo::nPrice() const {
    if (nFormulaType != FORMULA_RISING) return _nPrice;
    // The server reckons the price in binary floating point, in this order, and checks the
    // player's gold against that: 100 raised three times by 5 % is 114 there (100 x 1.15 lies
    // just below 115), so the client shows and checks 114 too.
    const double buys = buyTime();
    const double price = double(_nPrice) * (1 + buys * nParam1 / 10000);
    if (!(price < double(nMaxPrice))) return nMaxPrice;  // the cap, or far above it
    return static_cast<uint32_t>(price);
}

uint32_t GoodsVo::buyTime() const {
    auto mark = MarkInfoLogic::getStance().getDataByid(nMaskID);
    return mark ? mark->i64MaskData.low : 0;
}

std::shared_ptr<const ItemCfgVo> GoodsVo::staticVo() const {
    return ItemCfgLogic::getItemCfgVoByVimmoId(nItemType);
}

std::string GoodsVo::makeIndex(uint32_t shopType, uint32_t itemType, uint32_t data1, uint32_t data2,
                               uint32_t buyAmount) {
    return fmt::format("{}&{}&{}&{}&{}", shopType, itemType, data1, data2, buyAmount);
}

}  // namespace game
