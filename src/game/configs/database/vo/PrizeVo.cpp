/*
 * Describes a reward bundle as a field table of 42 signed numbers, with no text column. Seven
 * single columns come first, then eight item slots, then `des` and the level bounds.
 */
#include "game/configs/database/vo/PrizeVo.h"

#include "game/configs/database/RowFields.h"

namespace game {

// The slots are laid out by column and not by slot: the eight item columns, then the eight data1,
// the eight data2 and the eight amounts. Slot 3 is therefore spread over entries 10, 18, 26 and
// 34. A ninth slot would need four new members and four new entries, one in each run.
const FieldTable& PrizeVo::fieldTable() const {
    return rowFields<CFG_FIELD(PrizeVo, id), CFG_FIELD(PrizeVo, food), CFG_FIELD(PrizeVo, wood),
                     CFG_FIELD(PrizeVo, stone), CFG_FIELD(PrizeVo, mine), CFG_FIELD(PrizeVo, money),
                     CFG_FIELD(PrizeVo, vas), CFG_FIELD(PrizeVo, awarditem1), CFG_FIELD(PrizeVo, awarditem2),
                     CFG_FIELD(PrizeVo, awarditem3), CFG_FIELD(PrizeVo, awarditem4),
                     CFG_FIELD(PrizeVo, awarditem5), CFG_FIELD(PrizeVo, awarditem6),
                     CFG_FIELD(PrizeVo, awarditem7), CFG_FIELD(PrizeVo, awarditem8),
                     CFG_FIELD(PrizeVo, awarditem1data1), CFG_FIELD(PrizeVo, awarditem2data1),
                     CFG_FIELD(PrizeVo, awarditem3data1), CFG_FIELD(PrizeVo, awarditem4data1),
                     CFG_FIELD(PrizeVo, awarditem5data1), CFG_FIELD(PrizeVo, awarditem6data1),
                     CFG_FIELD(PrizeVo, awarditem7data1), CFG_FIELD(PrizeVo, awarditem8data1),
                     CFG_FIELD(PrizeVo, awarditem1data2), CFG_FIELD(PrizeVo, awarditem2data2),
                     CFG_FIELD(PrizeVo, awarditem3data2), CFG_FIELD(PrizeVo, awarditem4data2),
                     CFG_FIELD(PrizeVo, awarditem5data2), CFG_FIELD(PrizeVo, awarditem6data2),
                     CFG_FIELD(PrizeVo, awarditem7data2), CFG_FIELD(PrizeVo, awarditem8data2),
                     CFG_FIELD(PrizeVo, awarditem1amount), CFG_FIELD(PrizeVo, awarditem2amount),
                     CFG_FIELD(PrizeVo, awarditem3amount), CFG_FIELD(PrizeVo, awarditem4amount),
                     CFG_FIELD(PrizeVo, awarditem5amount), CFG_FIELD(PrizeVo, awarditem6amount),
                     CFG_FIELD(PrizeVo, awarditem7amount), CFG_FIELD(PrizeVo, awarditem8amount),
                     CFG_FIELD(PrizeVo, des), CFG_FIELD(PrizeVo, startLev), CFG_FIELD(PrizeVo, endLev)>();
}

}  // namespace game
