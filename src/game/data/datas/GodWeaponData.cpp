/*
 * Turns the underscore-separated ranking order of the configuration into a list of held item
 * types; rankings without a held item are left out.
 */
#include "game/data/datas/GodWeaponData.h"

#include <string>

#include "game/configs/database/ConfigConvert.h"
#include "game/data/tables/CommUtil.h"

namespace game {

std::vector<int32_t> GodWeaponData::listData() const {
    std::vector<int32_t> out;
    const std::string param = CommUtil::getParam(RANK_ORDER_PARAM);
    size_t start = 0;
    for (;;) {
        const size_t end = param.find('_', start);
        // For "3_1" the last pass has `end` at npos, and `substr` clamps the length to the rest,
        // "1".
        const uint32_t topType = ConfigConvert::textToU32(std::string_view(param).substr(start, end - start));
        for (int32_t itemType : _items.keys()) {
            if (static_cast<uint32_t>(_items.get(itemType)->nTopType) != topType) continue;
            out.push_back(itemType);
            break;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

void GodWeaponData::dataDispose() {
    _items.clear();
    nOpenTime = 0;
    nState = 0;
}

}  // namespace game
