/*
 * Holds the units as one record per army type and answers each total by joining the records with
 * their configuration rows, looked up afresh at each call. Counts enter through updateArmy, which
 * tells its observers after the list has changed, so what they read back is current. The totals
 * scan the list and store no sum, so nothing has to be refreshed when a count changes.
 */
#include "game/data/datas/ArmyInfoData.h"

#include <algorithm>

#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/ArmyType.h"
#include "game/interfaces/IBarback.h"
#include "game/interfaces/IWallCureBuildArmy.h"

namespace game {

namespace {

std::shared_ptr<const ArmyTypeCfgVo> rowOf(uint32_t armyType) {
    return ArmyTypeCfgLogic::getArmyTypeCfgVoByType(armyType);
}

}  // namespace

// Without a row the answer is false whatever the flags, so a false here does not prove the
// opposite kind. A row with original type 4 and function type 2 matches only when both flags are
// true.
bool ArmyInfoData::isType(uint32_t armyType, bool isTactical, bool isDef) {
    auto row = rowOf(armyType);
    return row && (row->original_type == ArmyType::ORIGINAL_TYPE_4) == isDef &&
           row->function_type == (isTactical ? 2u : 1u);
}

bool ArmyInfoData::isWallUnit(uint32_t armyType) {
    auto row = rowOf(armyType);
    return row && row->original_type == ArmyType::ORIGINAL_TYPE_4;
}

// The first record of a type is kept itself, not copied. Later ones pass on only nNum, so a
// pointer handed out earlier sees the new count. A count of 0 leaves the record listed.
void ArmyInfoData::updateArmy(std::shared_ptr<ArmyInfoVo> armyInfo) {
    if (!armyInfo) return;
    if (auto stored = find(armyInfo->idArmy))
        stored->nNum = armyInfo->nNum;
    else
        _armyList.push_back(std::move(armyInfo));
    auto& observers = InterFaceManager::getInstance();
    observers.update(&IBarback::update);
    observers.update(&IWallCureBuildArmy::update);
}

uint32_t ArmyInfoData::getArmyTotalNum(bool isDef) const {
    uint32_t total = 0;
    for (const auto& army : _armyList) {
        if (!isDef) {
            auto row = rowOf(army->idArmy);
            if (!row || row->original_type == ArmyType::ORIGINAL_TYPE_4) continue;
        }
        total += static_cast<uint32_t>(army->nNum);
    }
    return total;
}

uint32_t ArmyInfoData::getArmyTypeAllNum(bool isTactical, bool isDef) const {
    uint32_t total = 0;
    for (const auto& army : _armyList)
        if (isType(army->idArmy, isTactical, isDef)) total += static_cast<uint32_t>(army->nNum);
    return total;
}

int32_t ArmyInfoData::getDataById(uint32_t id) const {
    auto stored = find(id);
    return stored ? stored->nNum : 0;
}

uint32_t ArmyInfoData::getMaxResoureCarry() const {
    uint32_t total = 0;
    for (const auto& army : _armyList)
        if (auto row = rowOf(army->idArmy)) total += row->carry * static_cast<uint32_t>(army->nNum);
    return total;
}

// getEachFee finds the record again by its id, which works because updateArmy lists a type once.
// With 10 units at military 3 and 5 at military 2 the sum is 40.
uint32_t ArmyInfoData::getMaxFee() const {
    uint32_t total = 0;
    for (const auto& army : _armyList) total += getEachFee(army->idArmy);
    return total;
}

uint32_t ArmyInfoData::getEachFee(uint32_t id) const {
    auto stored = find(id);
    auto row = stored ? rowOf(id) : nullptr;
    return row ? static_cast<uint32_t>(stored->nNum) * row->military : 0;
}

std::vector<uint32_t> ArmyInfoData::getEachArmyTypeData(bool isAtt) const {
    std::vector<uint32_t> types;
    for (const auto& army : _armyList) {
        if (army->nNum == 0) continue;
        // Telling a wall unit needs its row; a type without one is left out.
        if (isAtt && (!rowOf(army->idArmy) || isWallUnit(army->idArmy))) continue;
        types.push_back(army->idArmy);
    }
    std::sort(types.begin(), types.end());
    return types;
}

std::shared_ptr<ArmyInfoVo> ArmyInfoData::find(uint32_t id) const {
    for (const auto& army : _armyList)
        if (army->idArmy == id) return army;
    return nullptr;
}

}  // namespace game
