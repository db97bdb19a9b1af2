#include "game/module/dayLogin/logic/DayLoginLogic.h"

#include <algorithm>

#include "game/data/MyStaticData.h"
#include "game/module/dayLogin/data/DayLoginData.h"

namespace game {

namespace {

std::vector<uint32_t>& milestoneDays() {
    static std::vector<uint32_t> days;
    return days;
}

}  // namespace

const std::vector<uint32_t>& DayLoginLogic::getType2DayLogin() {
    std::vector<uint32_t>& days = milestoneDays();
    if (!days.empty()) return days;
    auto store = MyStaticData::current();
    if (!store) return days;
    for (const auto& [key, row] : store->signPrizeDay)
        if (row->type == DataLoginVo::TYPE_MILESTONE) days.push_back(row->dayId);
    std::sort(days.begin(), days.end());
    return days;
}

void DayLoginLogic::resetForTests() {
    milestoneDays().clear();
}

}  // namespace game
