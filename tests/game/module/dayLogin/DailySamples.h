// The sign-in and free-gold samples the pictures open: the sample's
// "signPrizeDay" rows with day 3 of the cycle to claim, and three free-gold
// goals (one taken, one reached, one under way).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/MyStaticData.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/freeMoney/data/FreeGoldData.h"

namespace dailysamples {

// Adds one "signPrizeDay" row to the store, keyed by the same id that is written into the row. The
// prizes text holds "type_count" pairs joined by "&", so "30002_500&300006_1" is two prizes in one
// row. The catalog is fixed at "item"; a caller chooses only the icon.
inline void signPrizeRow(game::MyStaticData& store, uint32_t id, uint32_t day, uint32_t type,
                         const std::string& prizes, uint32_t icon) {
    game::SignPrizeDayCfgVo row;
    row.id = id;
    row.dayId = day;
    row.type = type;
    row.itemType = prizes;
    row.catalog = "item";
    row.icon = icon;
    store.signPrizeDay.add(id, row);
}

inline std::shared_ptr<game::DataLoginVo> entry(uint32_t type, uint32_t state, uint32_t day) {
    auto vo = std::make_shared<game::DataLoginVo>();
    vo->type = type;
    vo->state = state;
    vo->dayCount = day;
    return vo;
}

// The rows of tools/sample-content/database/signPrizeDay.json; 10 days in, day 3 of the cycle
// claimable, milestone 7 claimed and 15 and 30 still ahead.
inline void signIn(game::MyStaticData& store) {
    const char* prizes[] = {"30001_100",
                            "30002_500&300006_1",
                            "30003_200&30001_500",
                            "30004_300&30005_300",
                            "300006_2&730001_1",
                            "30001_1000&30002_100",
                            "30003_500"};
    // Type 1 marks the cycle's rows. The modulo keeps the icons within 30001 to 30005: day 5 gets
    // 30005, day 6 wraps to 30001 and day 7 gets 30002.
    for (uint32_t day = 1; day <= 7; ++day)
        signPrizeRow(store, day, day, 1, prizes[day - 1], 30000 + (day - 1) % 5 + 1);
    // Type 2 marks the milestones. Their ids go on at 8 because 1 to 7 are taken by the cycle;
    // milestone 7 and cycle day 7 share a day but not a key.
    signPrizeRow(store, 8, 7, 2, "30002_200&30003_50", 30002);
    signPrizeRow(store, 9, 15, 2, "300006_3&30004_500", 30003);
    signPrizeRow(store, 10, 30, 2, "730001_2&30005_1000", 30004);
    game::DayLoginData& data = game::DayLoginData::getInstance();
    data.totalDay = 10;
    data.dayData7 = entry(1, game::DayLoginData::RECEIVE_STATE, 3);
    data.dayDataUp7 = entry(2, game::DayLoginData::HAS_RECEIVE_STATE, 7);
    data.dayData15 = entry(2, game::DayLoginData::NO_RECEIVE_STATE, 15);
    data.dayData30 = entry(2, game::DayLoginData::NO_RECEIVE_STATE, 30);
}

inline void freeGold() {
    game::FreeGoldData& goals = game::FreeGoldData::getInstance();
    // The goals live in a shared instance, so it is disposed of before the three samples go in.
    goals.dataDispose();
    auto goal = [&](uint32_t type, uint32_t state, uint32_t process, uint32_t target) {
        auto vo = std::make_shared<game::FreeGoldVo>();
        vo->sType = type;
        vo->sState = state;
        vo->nProcess = process;
        vo->nGoal = target;
        goals.update(vo);
    };
    goal(1, 2, 5, 5);
    // Goals 2 and 3 both have state 0; only the progress against the target, 100 of 100 or 40 of
    // 100, tells the reached one from the one under way.
    goal(2, 0, 100, 100);
    goal(3, 0, 40, 100);
}

}  // namespace dailysamples
