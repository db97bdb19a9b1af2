/*
 * Answers what the activity views ask about time windows, prize rows and display texts. Prize
 * lookups go through the static tables of MyStaticData, and without them they give null or empty
 * results. The rank rows are built in steps: all rows are gathered, narrowed to one id group with
 * one row per starting rank, then sorted. Nothing is kept between calls, so results follow the
 * tables and the server clock of the moment.
 */
#include "game/module/activitys/logic/ActivityLogic.h"

#include <algorithm>
#include <array>
#include <set>

#include "game/configs/database/vo/PrizeVo.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/activity/ActivityRankVo.h"
#include "game/data/vo/activity/ActivityTimeVo.h"

namespace game {

namespace {

// Pointers to members, so that one loop can read a row's numbered columns as if they were an
// array.
struct Slot {
    int32_t PrizeVo::*type;
    int32_t PrizeVo::*data1;
    int32_t PrizeVo::*data2;
    int32_t PrizeVo::*amount;
};

constexpr std::array<Slot, 8> SLOTS{{
    {&PrizeVo::awarditem1, &PrizeVo::awarditem1data1, &PrizeVo::awarditem1data2, &PrizeVo::awarditem1amount},
    {&PrizeVo::awarditem2, &PrizeVo::awarditem2data1, &PrizeVo::awarditem2data2, &PrizeVo::awarditem2amount},
    {&PrizeVo::awarditem3, &PrizeVo::awarditem3data1, &PrizeVo::awarditem3data2, &PrizeVo::awarditem3amount},
    {&PrizeVo::awarditem4, &PrizeVo::awarditem4data1, &PrizeVo::awarditem4data2, &PrizeVo::awarditem4amount},
    {&PrizeVo::awarditem5, &PrizeVo::awarditem5data1, &PrizeVo::awarditem5data2, &PrizeVo::awarditem5amount},
    {&PrizeVo::awarditem6, &PrizeVo::awarditem6data1, &PrizeVo::awarditem6data2, &PrizeVo::awarditem6amount},
    {&PrizeVo::awarditem7, &PrizeVo::awarditem7data1, &PrizeVo::awarditem7data2, &PrizeVo::awarditem7amount},
    {&PrizeVo::awarditem8, &PrizeVo::awarditem8data1, &PrizeVo::awarditem8data2, &PrizeVo::awarditem8amount},
}};

}  // namespace

// The latest bound is tested first and the first match wins, so the order of the tests matters.
// With preparation at 100, start at 200 and end at 300, second 200 is still Preparing, 201 to 300
// are Running and 301 is Ended.
ActivityLogic::Phase ActivityLogic::phaseAt(const ActivityTimeVo& window, uint32_t now) {
    if (now > window.nEndTime) return Phase::Ended;
    if (now > window.nStartTime) return Phase::Running;
    if (now > window.nPrepareTime) return Phase::Preparing;
    return Phase::Upcoming;
}

uint32_t ActivityLogic::serverSeconds() {
    return static_cast<uint32_t>(HeartBeat::getInstance().systemDate() / 1000);
}

bool ActivityLogic::activityOrNotStart(uint32_t type) {
    const auto window = ActivityData::getInstance().getActiviTime(type);
    if (!window) return false;
    const uint32_t now = serverSeconds();
    // At the exact start second this is already true, while `phaseAt` still says Preparing.
    return now >= window->nStartTime && now <= window->nEndTime;
}

std::optional<std::vector<ActivityAward>> ActivityLogic::getAwardList(int32_t id, bool withX) {
    const auto row = prizeCfgVo(static_cast<uint32_t>(id));
    if (!row) return std::nullopt;
    std::vector<ActivityAward> awards;
    for (const Slot& slot : SLOTS) {
        // An empty slot is skipped and doesn't end the list, so slots 1 and 3 filled give two
        // awards. A row with no filled slot gives an empty list, which differs from the nullopt of
        // a missing row.
        if ((*row).*slot.type <= 0) continue;
        const int32_t amount = (*row).*slot.amount;
        awards.push_back({(*row).*slot.type, (*row).*slot.data1, (*row).*slot.data2,
                          (withX ? "x" : "") + std::to_string(amount), amount});
    }
    return awards;
}

std::shared_ptr<const PrizeVo> ActivityLogic::prizeCfgVo(uint32_t id) {
    auto store = MyStaticData::current();
    return store ? store->prize.get(int64_t{id}) : nullptr;
}

std::vector<std::shared_ptr<const PrizeVo>> ActivityLogic::prizeVoVec() {
    std::vector<std::shared_ptr<const PrizeVo>> rows;
    if (auto store = MyStaticData::current())
        for (const auto& [key, row] : store->prize) rows.push_back(row);
    return rows;
}

std::vector<std::shared_ptr<const PrizeVo>> ActivityLogic::sameType(uint32_t idPrizeBegin) {
    const int64_t group = idPrizeBegin / PRIZE_GROUP;
    std::vector<std::shared_ptr<const PrizeVo>> kept;
    std::set<int32_t> bands;
    // Integer division puts 30001 and 30999 both in group 3. The group is tested before the
    // insert, so a `startLev` of another group can't take up a band; the insert reports false for
    // a repeat, which keeps the first row.
    for (const auto& row : prizeVoVec())
        if (row->id / PRIZE_GROUP == group && bands.insert(row->startLev).second) kept.push_back(row);
    return kept;
}

std::vector<std::shared_ptr<const PrizeVo>> ActivityLogic::rankSameType(uint32_t idPrizeBegin) {
    auto rows = sameType(idPrizeBegin);
    // No rule for ties is needed, as `sameType` leaves each `startLev` once.
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a->startLev < b->startLev; });
    return rows;
}

std::string ActivityLogic::winnerName(const ActivityRankVo& line) {
    const std::string group = "[#" + std::to_string(line.nServerGroup) + "]";
    return line.szInitails.empty() ? group + line.szName : group + "[" + line.szInitails + "]" + line.szName;
}

std::string ActivityLogic::awardItemName(int32_t itemType, int32_t data1) {
    auto store = MyStaticData::current();
    const auto item = store ? store->item.get(int64_t{itemType}) : nullptr;
    if (!item) return "";
    std::string name = TypeTexts::dbName(item->name);
    if (item->subType == 2) name += std::to_string(data1);
    return name;
}

std::string ActivityLogic::rankBand(const PrizeVo& row) {
    if (row.startLev == row.endLev) return std::to_string(row.startLev);
    return std::to_string(row.startLev) + "-" + std::to_string(row.endLev);
}

}  // namespace game
