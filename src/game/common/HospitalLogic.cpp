/*
 * Sorts wounded troops from damaged traps, counts them, and holds a working copy of the player's
 * stock while treatment is chosen. The two flag methods take the list from CureRepairData, filter
 * it by kind and test both counts. The working copy starts at 0 and does not follow the player's
 * record, so resetRemain must run before a choice reads it.
 */
#include "game/common/HospitalLogic.h"

#include <stdexcept>
#include <string>

#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"

namespace game {

HospitalLogic& HospitalLogic::getInstance() {
    static HospitalLogic instance;
    return instance;
}

int64_t HospitalLogic::remain(size_t resource) const {
    // A stored -20 reads as 0 here, but the stored value stays negative. A position of 5 or more
    // makes at() throw std::out_of_range.
    const int64_t value = _remain.at(resource);
    return value > 0 ? value : 0;
}

void HospitalLogic::setRemain(size_t resource, int64_t value) {
    _remain.at(resource) = value;
}

std::array<int64_t, HospitalLogic::RESOURCES> HospitalLogic::stock() {
    const auto& player = CityData::player;
    if (!player) return {};
    // The order must match maxResource, because costs and stock are paired by position.
    return {player->stone, player->wood, player->mineral, player->food, player->coins};
}

void HospitalLogic::resetRemain() {
    _remain = stock();
}

bool HospitalLogic::hasCureGeneralArmy() const {
    return hasWounded(false);
}

bool HospitalLogic::hasCureSpecialWall() const {
    return hasWounded(true);
}

bool HospitalLogic::hasWounded(bool walls) {
    const Entries kind = ofKind(CureRepairData::getInstance().cureRepairList(), walls);
    // Either count is enough, so entries holding only a recover number still raise the flag.
    return recoverArmyTotalNum(kind) != 0 || recoverArmyNum(kind) != 0;
}

HospitalLogic::Costs HospitalLogic::maxResource(uint32_t armyId) {
    auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(armyId);
    if (!row) return {};
    return {row->treatstone, row->treatwood, row->treatmine, row->treatfood, row->treatmoney};
}

HospitalLogic::Entries HospitalLogic::ofKind(const Entries& list, bool traps) {
    Entries kind;
    for (const auto& entry : list) {
        // A type without a row can be neither classed nor priced.
        if (!entry || !ArmyTypeCfgLogic::getArmyTypeCfgVoByType(entry->idArmy)) continue;
        // The result shares its entries with the given list: a change made through one shows in
        // the other.
        if (ArmyInfoData::isWallUnit(entry->idArmy) == traps) kind.push_back(entry);
    }
    return kind;
}

HospitalLogic::Entries HospitalLogic::getGeneralArmy(const Entries& list) {
    return ofKind(list, false);
}

HospitalLogic::Entries HospitalLogic::getSpecialArmy(const Entries& list) {
    return ofKind(list, true);
}

uint64_t HospitalLogic::recoverArmyNum(const Entries& list) {
    uint64_t sum = 0;
    for (const auto& entry : list)
        if (entry) sum += entry->nRecoverNum;
    return sum;
}

uint64_t HospitalLogic::recoverArmyTotalNum(const Entries& list) {
    uint64_t sum = 0;
    // A negative count from the wire holds nothing.
    for (const auto& entry : list)
        if (entry && entry->nNum > 0) sum += uint64_t(entry->nNum);
    return sum;
}

// For {5, 7, 9} and index 1 the sum is 14. An index past the end leaves nothing out and gives the
// full sum.
uint64_t HospitalLogic::getReadyCureArmy(const std::vector<uint64_t>& values, size_t index) {
    uint64_t sum = 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (i != index) sum += values[i];
    return sum;
}

}  // namespace game
