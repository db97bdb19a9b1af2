/*
 * Plans how many units of each row to treat and prices the choice. rebuild fills the rows;
 * chooseAll or confirm then sets counts, costs and times, and changeFee writes what is left of the
 * stock into the HospitalLogic singleton. Since that remainder is shared, judgeMaxNum depends on
 * whoever set it last.
 */
#include "game/module/hospital/logic/TreatmentPlan.h"

#include <algorithm>

#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/vo/CureRepairInfoVo.h"

namespace game {

namespace {

constexpr uint64_t SPEED_BASE = 10000;

uint32_t treatSpeed(uint32_t armyId) {
    auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(armyId);
    // A type without a row gets 0, so its times come out as 0.
    return row ? row->treat_speed : 0;
}

}  // namespace

void TreatmentPlan::rebuild(const HospitalLogic::Entries& entries) {
    _rows.clear();
    for (const auto& entry : entries) {
        // Null entries are skipped, so a row's index can differ from its entry's index.
        if (!entry) continue;
        Row row;
        row.armyId = entry->idArmy;
        row.held = entry->nNum > 0 ? uint32_t(entry->nNum) : 0;
        row.chosen = entry->nRecoverNum;
        _rows.push_back(row);
    }
}

uint64_t TreatmentPlan::speed() const {
    const auto& player = CityData::player;
    return player ? player->userAtts[_speedAttribute] : 0;
}

uint64_t TreatmentPlan::timeMs(uint32_t armyId, uint32_t count) const {
    // Multiplying first leaves one cut at the end: 1 unit with treat_speed 5 and a speed of 2000
    // takes 50000000 / 12000 = 4166 ms.
    return uint64_t(count) * treatSpeed(armyId) * SPEED_BASE * 1000 / (SPEED_BASE + speed());
}

uint64_t TreatmentPlan::goldSeconds(uint32_t armyId, uint32_t count) const {
    // The same unit gives 50000 / 12000 = 4 whole seconds.
    return uint64_t(count) * treatSpeed(armyId) * SPEED_BASE / (SPEED_BASE + speed());
}

TreatmentPlan::Values TreatmentPlan::changeFee() const {
    Values fee{};
    for (const Row& row : _rows)
        for (size_t r = 0; r < fee.size(); ++r) fee[r] += row.cost[r];
    HospitalLogic& logic = HospitalLogic::getInstance();
    const auto stock = HospitalLogic::stock();
    // Worked out from the full stock, so repeated calls do not charge twice. A stock of 500 and a
    // fee of 620 stores -120.
    for (size_t r = 0; r < fee.size(); ++r) logic.setRemain(r, stock[r] - int64_t(fee[r]));
    return fee;
}

uint32_t TreatmentPlan::judgeMaxNum(uint32_t held, uint32_t armyId) {
    uint64_t most = held;
    const HospitalLogic::Costs unit = HospitalLogic::maxResource(armyId);
    const HospitalLogic& logic = HospitalLogic::getInstance();
    // A remainder of 1000 at 30 a unit pays for 33, even if 50 are held. The check on unit[r] also
    // avoids a division by zero.
    for (size_t r = 0; r < unit.size(); ++r)
        if (unit[r] > 0) most = std::min<uint64_t>(most, uint64_t(logic.remain(r)) / unit[r]);
    return uint32_t(most);
}

void TreatmentPlan::price(Row& row, uint32_t count) const {
    const HospitalLogic::Costs unit = HospitalLogic::maxResource(row.armyId);
    for (size_t r = 0; r < unit.size(); ++r) row.cost[r] = uint64_t(count) * unit[r];
}

uint64_t TreatmentPlan::chooseAll() {
    HospitalLogic::getInstance().resetRemain();
    // The costs are cleared first because changeFee sums over the whole plan; old costs of later
    // rows would shrink what earlier rows can take.
    for (Row& row : _rows) {
        row.cost = {};
        row.timeMs = 0;
        row.goldSeconds = 0;
    }
    uint64_t total = 0;
    for (Row& row : _rows) {
        row.chosen = judgeMaxNum(row.held, row.armyId);
        price(row, row.chosen);
        row.timeMs = timeMs(row.armyId, row.chosen);
        row.goldSeconds = goldSeconds(row.armyId, row.chosen);
        // Refreshes the remainder before the next row: from a stock of 1000, two rows of 20 units
        // at 30 each get 20 and 13.
        changeFee();
        total += row.chosen;
    }
    return total;
}

void TreatmentPlan::giveBack(size_t index) const {
    // at throws for an index out of range. The row keeps its count and cost, so the next changeFee
    // charges it again unless confirm has changed it.
    const Row& row = _rows.at(index);
    HospitalLogic& logic = HospitalLogic::getInstance();
    const HospitalLogic::Costs unit = HospitalLogic::maxResource(row.armyId);
    // Reads never go below 0, so a short stock grows from 0.
    for (size_t r = 0; r < unit.size(); ++r)
        logic.setRemain(r, logic.remain(r) + int64_t(uint64_t(row.chosen) * unit[r]));
}

void TreatmentPlan::confirm(size_t index, uint32_t count) {
    Row& row = _rows.at(index);
    // count is taken as given, without judgeMaxNum's limit.
    price(row, count);
    row.chosen = count;
    row.goldSeconds = goldSeconds(row.armyId, count);
    row.timeMs = row.goldSeconds * 1000;
    changeFee();
}

uint64_t TreatmentPlan::chosenTotal() const {
    uint64_t sum = 0;
    for (const Row& row : _rows) sum += row.chosen;
    return sum;
}

uint64_t TreatmentPlan::heldTotal() const {
    uint64_t sum = 0;
    for (const Row& row : _rows) sum += row.held;
    return sum;
}

uint64_t TreatmentPlan::timeTotalMs() const {
    uint64_t sum = 0;
    for (const Row& row : _rows) sum += row.timeMs;
    return sum;
}

uint64_t TreatmentPlan::goldSecondsTotal() const {
    uint64_t sum = 0;
    for (const Row& row : _rows) sum += row.goldSeconds;
    return sum;
}

}  // namespace game
