/*
 * Keeps one entry per army type waiting for treatment and sums the waiting units on request,
 * telling walls from field troops by the army configuration. The two stored totals are independent
 * of the list: no change to an entry recomputes them, and dataDispose resets them along with it.
 */
#include "game/data/datas/CureRepairData.h"

#include <algorithm>

#include "game/data/datas/ArmyInfoData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"

namespace game {

void CureRepairData::updateInfo(std::shared_ptr<CureRepairInfoVo> cureRepairInfo) {
    if (!cureRepairInfo) return;
    auto stored = getCureRepairVo(cureRepairInfo->idArmy);
    if (!stored) {
        _cureRepairList.push_back(std::move(cureRepairInfo));
        return;
    }
    stored->nNum = cureRepairInfo->nNum;
    stored->nRecoverNum = cureRepairInfo->nRecoverNum;
    // Only nNum decides the removal, whatever nRecoverNum holds. The local pointer keeps the
    // record alive while it leaves the list.
    if (stored->nNum == 0) clearCurrentVo(stored);
}

void CureRepairData::clearCurrentVo(const std::shared_ptr<CureRepairInfoVo>& cureRepairInfo) {
    // The search compares pointers, not army types, so an equal copy of a listed record removes
    // nothing.
    auto it = std::find(_cureRepairList.begin(), _cureRepairList.end(), cureRepairInfo);
    if (it != _cureRepairList.end()) _cureRepairList.erase(it);
}

std::shared_ptr<CureRepairInfoVo> CureRepairData::getCureRepairVo(uint32_t id) const {
    for (const auto& entry : _cureRepairList)
        if (entry->idArmy == id) return entry;
    return nullptr;
}

uint32_t CureRepairData::getArmyNum() const {
    return sumWaiting(false);
}

uint32_t CureRepairData::getWallNum() const {
    return sumWaiting(true);
}

uint32_t CureRepairData::sumWaiting(bool walls) const {
    uint32_t total = 0;
    for (const auto& entry : _cureRepairList) {
        // A type without a row is neither a field troop nor a wall unit.
        if (!ArmyTypeCfgLogic::getArmyTypeCfgVoByType(entry->idArmy)) continue;
        if (ArmyInfoData::isWallUnit(entry->idArmy) == walls) total += static_cast<uint32_t>(entry->nNum);
    }
    return total;
}

void CureRepairData::dataDispose() {
    clear();
    // NaN marks a total as not set and compares unequal even to itself, so a reader has to test it
    // with std::isnan.
    _totalArmyNum = std::numeric_limits<double>::quiet_NaN();
    _totalWallNum = std::numeric_limits<double>::quiet_NaN();
}

}  // namespace game
