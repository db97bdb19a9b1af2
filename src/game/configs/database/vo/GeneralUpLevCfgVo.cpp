/*
 * Describes one level step of a general as a field table, and regroups its twelve flat effect
 * columns into pairs.
 */
#include "game/configs/database/vo/GeneralUpLevCfgVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

// Index i holds the columns numbered i + 1: effectType2 = 5 with effectValue2 = 30 comes out as
// {5, 30} at index 1. All six slots are returned, so one left at its defaults appears as {0, 0}.
// The extra outer braces are for the array inside std::array.
std::array<std::pair<uint32_t, uint32_t>, 6> GeneralUpLevCfgVo::effectSlots() const {
    return {{{effectType1, effectValue1},
             {effectType2, effectValue2},
             {effectType3, effectValue3},
             {effectType4, effectValue4},
             {effectType5, effectValue5},
             {effectType6, effectValue6}}};
}

// The types come first and the values after them, so a pair is not adjacent here.
const FieldTable& GeneralUpLevCfgVo::fieldTable() const {
    return rowFields<CFG_FIELD(GeneralUpLevCfgVo, id), CFG_FIELD(GeneralUpLevCfgVo, generalType),
                     CFG_FIELD(GeneralUpLevCfgVo, star), CFG_FIELD(GeneralUpLevCfgVo, exp),
                     CFG_FIELD(GeneralUpLevCfgVo, level), CFG_FIELD(GeneralUpLevCfgVo, maxStarLev),
                     CFG_FIELD(GeneralUpLevCfgVo, upNeedType), CFG_FIELD(GeneralUpLevCfgVo, upNeedNum),
                     CFG_FIELD(GeneralUpLevCfgVo, effectType1), CFG_FIELD(GeneralUpLevCfgVo, effectType2),
                     CFG_FIELD(GeneralUpLevCfgVo, effectType3), CFG_FIELD(GeneralUpLevCfgVo, effectType4),
                     CFG_FIELD(GeneralUpLevCfgVo, effectType5), CFG_FIELD(GeneralUpLevCfgVo, effectType6),
                     CFG_FIELD(GeneralUpLevCfgVo, effectValue1), CFG_FIELD(GeneralUpLevCfgVo, effectValue2),
                     CFG_FIELD(GeneralUpLevCfgVo, effectValue3), CFG_FIELD(GeneralUpLevCfgVo, effectValue4),
                     CFG_FIELD(GeneralUpLevCfgVo, effectValue5),
                     CFG_FIELD(GeneralUpLevCfgVo, effectValue6)>();
}

}  // namespace game
