#include "game/module/dayLogin/logic/DayLoginLogic.h"

#include <algorithm>

#include "game/data/MyStaticData.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"

namespace game {

namespace {

constexpr uint32_t SIGN_IN_STEP = 28;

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

bool DayLoginLogic::claimable() {
    const auto& day7 = DayLoginData::getInstance().dayData7;
    return day7 && day7->state == DayLoginData::RECEIVE_STATE;
}

void DayLoginLogic::autoShow() {
    if (NoobData::index >= NoobData::OVER) {
        if (autoFlag || !claimable() || !openDialog) return;
        autoFlag = true;
        openDialog();
    } else if (NoobData::index == SIGN_IN_STEP) {
        if (claimable() && openDialog)
            openDialog();
        else
            NoobManager::getInstance().finishStep(NoobData::stepName(SIGN_IN_STEP));
    }
}

std::vector<CfgItemTypeNum> DayLoginLogic::getCurrentNextDay(uint32_t day) {
    std::vector<CfgItemTypeNum> prizes;
    auto data = MyStaticData::current();
    if (!data) return prizes;
    const uint32_t place = day % 7 == 0 ? 7 : day % 7;
    const DayLoginData& signIn = DayLoginData::getInstance();
    auto claimed = [&](uint32_t milestone) {
        for (const auto& entry : {signIn.dayDataUp7, signIn.dayData15, signIn.dayData30})
            if (entry && entry->dayCount == milestone && entry->state == DayLoginData::HAS_RECEIVE_STATE)
                return true;
        return false;
    };
    for (const auto& entry : data->signPrizeDay) {
        const SignPrizeDayCfgVo& row = *entry.row;
        const bool chosen =
            (row.type == 1 && row.dayId == place) || (row.type == 2 && row.dayId == day && !claimed(day));
        if (!chosen) continue;
        for (const CfgItemTypeNum& prize : row.itemTypeVec()) prizes.push_back(prize);
    }
    return prizes;
}

}  // namespace game
