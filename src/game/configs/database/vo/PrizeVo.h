/*
 * Declares one reward bundle as flat signed columns that all start at 0, described by its field
 * table.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "prize": one reward bundle, keyed by `id`; the bundles of one ranking share `id` / 10000.
class PrizeVo : public DataBaseVo {
public:
    // Integer division drops the last four digits, so ids 30001 and 30012 both give 3 and belong
    // to one ranking.
    int32_t id = 0;
    int32_t food = 0;
    int32_t wood = 0;
    int32_t stone = 0;
    int32_t mine = 0;
    int32_t money = 0;
    int32_t vas = 0;
    // Slot N is made of awarditemN, awarditemNdata1, awarditemNdata2 and awarditemNamount; the
    // shared number is the only link between them.
    int32_t awarditem1 = 0;
    int32_t awarditem2 = 0;
    int32_t awarditem3 = 0;
    int32_t awarditem4 = 0;
    int32_t awarditem5 = 0;
    int32_t awarditem6 = 0;
    int32_t awarditem7 = 0;
    int32_t awarditem8 = 0;
    int32_t awarditem1data1 = 0;
    int32_t awarditem2data1 = 0;
    int32_t awarditem3data1 = 0;
    int32_t awarditem4data1 = 0;
    int32_t awarditem5data1 = 0;
    int32_t awarditem6data1 = 0;
    int32_t awarditem7data1 = 0;
    int32_t awarditem8data1 = 0;
    int32_t awarditem1data2 = 0;
    int32_t awarditem2data2 = 0;
    int32_t awarditem3data2 = 0;
    int32_t awarditem4data2 = 0;
    int32_t awarditem5data2 = 0;
    int32_t awarditem6data2 = 0;
    int32_t awarditem7data2 = 0;
    int32_t awarditem8data2 = 0;
    int32_t awarditem1amount = 0;
    int32_t awarditem2amount = 0;
    int32_t awarditem3amount = 0;
    int32_t awarditem4amount = 0;
    int32_t awarditem5amount = 0;
    int32_t awarditem6amount = 0;
    int32_t awarditem7amount = 0;
    int32_t awarditem8amount = 0;
    // A number here, while `des` is text in the other rows that have one.
    int32_t des = 0;
    int32_t startLev = 0;
    int32_t endLev = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
