#include "game/data/vo/GoodsVo.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "game/configs/ItemCfgLogic.h"
#include "game/data/datas/MarkInfoLogic.h"

namespace game {

uint32_t GoodsVo::nPrice() const {
    if (nFormulaType != FORMULA_RISING) return _nPrice;
    // Exact: base * (10000 + buys * rise) / 10000, then the fraction dropped.
    const uint64_t base = _nPrice;
    const uint64_t rise = uint64_t{buyTime()} * nParam1;                    // below 2^64
    if (base != 0 && rise > (UINT64_MAX - 10000) / base) return nMaxPrice;  // far above any cap
    const uint64_t price = base * (10000 + rise) / 10000;
    return static_cast<uint32_t>(std::min<uint64_t>(price, nMaxPrice));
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
