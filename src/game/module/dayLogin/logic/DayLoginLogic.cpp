/*
 * Decides when the sign-in dialog opens by itself and works out which prize rows belong to a given
 * day. Prizes come from two kinds of row in the static table: those of a repeating seven-day cycle
 * and those of single milestone days. The milestone days are kept in a sorted list, and a day's
 * place in it picks the matching entry of the sign-in store.
 */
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
    // An empty list is not taken as final: a call made before the static data is there returns
    // nothing, and a later call tries again.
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
        // Set before the dialog opens, so that a call made from within it cannot open a second
        // one.
        autoFlag = true;
        openDialog();
    } else if (NoobData::index == SIGN_IN_STEP) {
        // With nothing to claim or no dialog to open, the step is finished at once, so that it
        // does not wait for a dialog that never comes.
        if (claimable() && openDialog)
            openDialog();
        else
            NoobManager::getInstance().finishStep(NoobData::stepName(SIGN_IN_STEP));
    }
}

std::vector<std::shared_ptr<const SignPrizeDayCfgVo>> DayLoginLogic::getDayLoginVec(uint32_t type) {
    std::vector<std::shared_ptr<const SignPrizeDayCfgVo>> rows;
    auto data = MyStaticData::current();
    if (!data) return rows;
    for (const auto& entry : data->signPrizeDay)
        if (entry.row && entry.row->type == type) rows.push_back(entry.row);
    // The stable sort keeps rows of the same day in table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->dayId < b->dayId; });
    return rows;
}

std::vector<uint32_t> DayLoginLogic::getDayAward(uint32_t day) {
    std::vector<uint32_t> ids;
    auto data = MyStaticData::current();
    if (!data) return ids;
    // Maps a day onto places 1 to 7: day 7 gives 7, day 8 gives 1 and day 0 gives 7.
    const uint32_t place = day % 7 == 0 ? 7 : day % 7;
    const DayLoginData& signIn = DayLoginData::getInstance();
    const std::vector<uint32_t>& milestones = getType2DayLogin();
    // A milestone's entry is the one of its place among the milestone days; an absent one is not claimed.
    auto claimed = [&](uint32_t milestone) {
        const std::shared_ptr<DataLoginVo> entries[] = {signIn.dayDataUp7, signIn.dayData15,
                                                        signIn.dayData30};
        for (size_t k = 0; k < milestones.size() && k < std::size(entries); ++k)
            if (milestones[k] == milestone)
                return entries[k] && entries[k]->state == DayLoginData::HAS_RECEIVE_STATE;
        return false;
    };
    for (const auto& entry : data->signPrizeDay) {
        if (!entry.row) continue;
        const SignPrizeDayCfgVo& row = *entry.row;
        // A cycle row counts whether or not it has been claimed; a milestone row counts on its
        // exact day and drops out once claimed. Day 15, if it is a milestone, yields the rows of
        // place 1 plus its own.
        if ((row.type == CONTINUE_LOGIN && row.dayId == place) ||
            (row.type == ONCE_LOGIN && row.dayId == day && !claimed(day)))
            ids.push_back(row.id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<CfgItemTypeNum> DayLoginLogic::getCurrentNextDay(uint32_t day) {
    std::vector<CfgItemTypeNum> prizes;
    auto data = MyStaticData::current();
    if (!data) return prizes;
    // Prizes follow the ascending row ids and are not merged, so an item in two rows appears
    // twice.
    for (uint32_t id : getDayAward(day))
        if (auto row = data->signPrizeDay.get(id))
            for (const CfgItemTypeNum& prize : row->itemTypeVec()) prizes.push_back(prize);
    return prizes;
}

}  // namespace game
