// An activity of the sample pack's pictures for the views of the activity
// window: its row, the scoring tasks, stage and rank prizes over the
// sample's items, the detail, the window on the server clock, two past runs,
// an alliance top three and ranking, and a winner's prize items.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/common/MiniItems.h"
#include "game/configs/database/vo/Activity_taskVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/PrizeVo.h"
#include "game/configs/database/vo/activitiesvo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/vo/activity/ActivityRankVo.h"
#include "game/module/activitys/logic/ActivityLogic.h"

namespace activitysamples {

// The row, the window, the detail, the top three and the past runs all carry this type, so they
// describe one and the same activity.
constexpr uint32_t TYPE = 1003;
// The three bases differ in their ten-thousands, 90, 91 and 92, and prize rows are grouped by id /
// 10000. That keeps the stage and winner prizes out of the rank bands.
constexpr uint32_t FIRST_PRIZE = 900001, STAGE_PRIZE = 910001, WINNER_PRIZE = 920001;
// The sample's gold ingot, experience scroll and stone.
constexpr uint32_t INGOT = 300006, SCROLL = 300002, STONE = 30001;

// Each slot is item type, data1 and amount. Slots beyond the third are ignored, and unused ones
// keep the row's defaults.
inline void prize(game::MyStaticData& store, uint32_t id, int32_t startLev, int32_t endLev,
                  std::vector<std::array<int32_t, 3>> slots) {
    game::PrizeVo row;
    row.id = int32_t(id);
    row.startLev = startLev;
    row.endLev = endLev;
    int32_t* types[] = {&row.awarditem1, &row.awarditem2, &row.awarditem3};
    int32_t* data1[] = {&row.awarditem1data1, &row.awarditem2data1, &row.awarditem3data1};
    int32_t* amounts[] = {&row.awarditem1amount, &row.awarditem2amount, &row.awarditem3amount};
    for (size_t i = 0; i < slots.size() && i < 3; ++i) {
        *types[i] = slots[i][0];
        *data1[i] = slots[i][1];
        *amounts[i] = slots[i][2];
    }
    store.prize.add(row.id, row);
}

// Builds one ranking line. All winners share server group 3 and the same prize id, so what tells
// them apart is rank, initials, name and points.
inline std::shared_ptr<game::ActivityRankVo> line(uint32_t rank, const std::string& initials,
                                                  const std::string& name, uint64_t points) {
    auto vo = std::make_shared<game::ActivityRankVo>();
    vo->nRank = rank;
    vo->nServerGroup = 3;
    vo->szInitails = initials;
    vo->szName = name;
    vo->idPrize = game::UInt64(WINNER_PRIZE, 0);
    // The low 32 bits of the points are kept and the high word is 0, which is enough for the
    // sample's totals of at most 98000.
    vo->i64Data = game::UInt64(uint32_t(points), 0);
    return vo;
}

// The rows, the detail on view and the window around `now`.
inline void fill(game::MyStaticData& store, uint32_t now) {
    // The row is stored under its id 90, while the window and the detail refer to its type 1003;
    // the two numbers are not interchangeable.
    game::activitiesvo row;
    row.id = 90;
    row.type = int32_t(TYPE);
    row.catalog = "activity";
    row.icon = int32_t(TYPE);
    row.des1 = "activityWindowDes1";
    row.des2 = "activityWindowDes2";
    row.des3 = "activityWindowDes3";
    store.activities.add(row.id, row);
    // The sample's items, where the pictures' own tables lack them.
    for (uint32_t type : {INGOT, SCROLL, STONE}) {
        // A row the pack already has wins, so its own name and icon stay in the picture.
        if (store.item.has(type)) continue;
        game::ItemCfgVo item;
        item.id = type;
        item.name = "itemName" + std::to_string(type);
        item.catalog = "item";
        item.icon = type;
        // With subType 1 an award's name is shown without its data value, so the ingot's 500 does
        // not end up in its name.
        item.subType = 1;
        store.item.add(type, item);
    }
    for (auto [type, name, points] :
         {std::tuple{91, "activityWindowTask1", 10}, std::tuple{92, "activityWindowTask2", 25}}) {
        game::Activity_taskVo task;
        task.type = type;
        task.name = name;
        task.normal_point = points;
        store.activity_task.add(type, task);
    }
    // Three consecutive rows make the bands 1, 2-3 and 4-10, without a gap or an overlap.
    prize(store, FIRST_PRIZE, 1, 1, {{int32_t(INGOT), 500, 1}, {int32_t(SCROLL), 0, 10}});
    prize(store, FIRST_PRIZE + 1, 2, 3, {{int32_t(INGOT), 300, 1}, {int32_t(STONE), 0, 5000}});
    prize(store, FIRST_PRIZE + 2, 4, 10, {{int32_t(SCROLL), 0, 3}});
    prize(store, STAGE_PRIZE, 0, 0, {{int32_t(STONE), 0, 1000}, {int32_t(INGOT), 50, 1}});
    prize(store, STAGE_PRIZE + 1, 0, 0, {{int32_t(SCROLL), 0, 2}});
    auto& activities = game::ActivityData::getInstance();
    auto window = std::make_shared<game::ActivityTimeVo>();
    window->nType = TYPE;
    // now must be at least 3600, since the subtraction is unsigned. With the start 600 seconds
    // back and the end ahead, the activity is in its running phase.
    window->nPrepareTime = now - 3600;
    window->nStartTime = now - 600;
    // The rest is 2 days and 5025 seconds, which is 2 days, 1 hour, 23 minutes and 45 seconds, so
    // each unit of a countdown has a value of its own.
    window->nEndTime = now + 2 * 86400 + 5025;
    activities.addTimeVo(window);
    auto detail = std::make_shared<game::ActivityInfoReceiveVo>();
    detail->nActivityType = TYPE;
    // 2400 lies between the stage points 1000 and 3000: the first stage is reached and the second
    // is 1400 / 2000, or 70 percent, done.
    detail->i64ReachPower = game::UInt64(2400, 0);
    // Types and rates pair up by index: task 91 earns 10 x 1 = 10 points and task 92 earns 25 x 2
    // = 50.
    detail->sTaskType = {91, 92, 0, 0, 0};
    detail->sPowerRate = {1, 2, 0, 0, 0};
    detail->nLevPoint = {1000, 3000, 6000, 0, 0};
    detail->nLevAwardID = {STAGE_PRIZE, STAGE_PRIZE + 1, STAGE_PRIZE, 0, 0};
    detail->idPrizeBegin = FIRST_PRIZE;
    activities.addActivityDefail(detail);
}

// Puts the top three straight into the data without a reader, so no listener is told and a view
// has to be made or refreshed afterwards.
inline void topThree() {
    auto three = std::make_shared<game::ActivityRankReceiveVo>();
    three->nActivityType = TYPE;
    three->vos = {line(1, "", "Northwind", 98000), line(2, "", "Ironhold", 76500),
                  line(3, "", "Sunreach", 51200)};
    game::ActivityData::getInstance().AllianceTreerankdata = three;
}

inline void allianceRanking() {
    auto& activities = game::ActivityData::getInstance();
    const char* names[] = {"Northwind", "Ironhold", "Sunreach", "Greyfell", "Ashford", "Brightwater"};
    // The points fall by 12000 a rank, from 88000 down to 28000. The loop's end must match the six
    // names above.
    for (uint32_t rank = 1; rank <= 6; ++rank)
        activities.updateAllianceRank(line(rank, "", names[rank - 1], 100000 - rank * 12000));
}

// Two past runs of a day each, the later first, as a completed walk leaves them.
inline void history(uint32_t now) {
    auto& activities = game::ActivityData::getInstance();
    // Emptied first, so a second call does not append the same runs again.
    activities.clearHistoryList();
    for (uint32_t back : {1u, 2u}) {
        auto run = std::make_shared<game::ActivityRankReceiveVo>();
        run->nActivityType = TYPE;
        // The first run ends at now - 7200 and the second at now - 93600, which is just where the
        // first began. The earliest begin is now - 180000, so now must not be smaller than that.
        run->nEndTime = now - (back - 1) * 86400 - 7200;
        run->nBeginTime = run->nEndTime - 86400;
        run->vos = {line(1, "", "Aldric", 5200), line(2, "NW", "Brenna", 4100), line(3, "IH", "Corwin", 3900),
                    line(4, "", "Dalia", 2500)};
        activities.addActivityRankdate(run);
    }
    activities.HaveRequst = -1;
}

inline game::MiniItemsReceiveVo winnerPrize() {
    game::MiniItemsReceiveVo reply;
    reply.sAction = 2;
    // The same two awards as the first rank's prize: entries joined by "&", each with type, two
    // data values and amount. stringToItems has to run afterwards, because no reader unpacks the
    // text here.
    reply.szContent = std::to_string(INGOT) + "_500_0_1&" + std::to_string(SCROLL) + "_0_0_10";
    reply.stringToItems();
    return reply;
}

}  // namespace activitysamples
