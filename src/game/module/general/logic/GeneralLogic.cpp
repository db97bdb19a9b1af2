#include "game/module/general/logic/GeneralLogic.h"

#include <array>

#include "game/data/MyStaticData.h"

namespace game {

double GeneralLogic::getTotalEffectValue(uint32_t effect, uint32_t generalType, uint32_t level) {
    auto data = MyStaticData::current();
    if (!data) return 0;
    for (const auto& [key, row] : data->generalUplev) {
        if (row->generalType != generalType || row->level != level) continue;
        const std::array<std::pair<uint32_t, uint32_t>, 6> slots = {{{row->effectType1, row->effectValue1},
                                                                     {row->effectType2, row->effectValue2},
                                                                     {row->effectType3, row->effectValue3},
                                                                     {row->effectType4, row->effectValue4},
                                                                     {row->effectType5, row->effectValue5},
                                                                     {row->effectType6, row->effectValue6}}};
        uint32_t value = 0;
        for (const auto& [type, slotValue] : slots)
            if (type == effect) value = slotValue;
        return static_cast<double>(value) / 100;
    }
    return 0;
}

}  // namespace game
