/*
 * Answers both questions with one scan of the cure and repair list, asked either for troops or for
 * wall units. The scan stops at the first entry of that kind with a count.
 */
#include "game/module/hospital/logic/HospitalLogic.h"

#include "game/configs/ArmyTypeCfgLogic.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/CureRepairData.h"

namespace game {

HospitalLogic& HospitalLogic::getInstance() {
    static HospitalLogic instance;
    return instance;
}

bool HospitalLogic::hasCureGeneralArmy() const {
    return hasWounded(false);
}

bool HospitalLogic::hasCureSpecialWall() const {
    return hasWounded(true);
}

bool HospitalLogic::hasWounded(bool walls) {
    for (const auto& entry : CureRepairData::getInstance().cureRepairList()) {
        // A type without a row is neither a field troop nor a wall unit.
        if (!entry || !ArmyTypeCfgLogic::getArmyTypeCfgVoByType(entry->idArmy)) continue;
        if (ArmyInfoData::isWallUnit(entry->idArmy) != walls) continue;
        // Either count is enough: 0 waiting and 3 in treatment still gives true.
        if (entry->nNum != 0 || entry->nRecoverNum != 0) return true;
    }
    return false;
}

}  // namespace game
