/*
 * Counts the traps held and damaged and works out how many more fit at a wall level. Nothing is
 * cached: each call reads the static rows and the current army and repair data again.
 */
#include "game/module/walls/logic/WallLogic.h"

#include <algorithm>

#include "game/common/HospitalLogic.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/CureRepairData.h"

namespace game {

WallLogic& WallLogic::getInstance() {
    static WallLogic instance;
    return instance;
}

uint32_t WallLogic::getTotalIndex() const {
    auto store = MyStaticData::current();
    if (!store) return 0;
    uint64_t total = 0;
    for (const auto& entry : store->armyType) {
        if (entry.row->original_type != TRAP_ORIGINAL_TYPE) continue;
        // A negative count adds nothing, and the 64-bit sum cannot wrap before it is capped on
        // return.
        total += uint64_t(std::max(0, ArmyInfoData::getInstance().getDataById(entry.row->id)));
    }
    return uint32_t(std::min<uint64_t>(total, UINT32_MAX));
}

uint32_t WallLogic::getMaxWallNum(uint32_t level) const {
    auto store = MyStaticData::current();
    if (!store) return 0;
    // The first row matching both type and level wins.
    for (const auto& entry : store->buildUplev)
        if (entry.row->type == WALL_BUILD_TYPE && entry.row->lev == level) return entry.row->effectvalue1;
    return 0;
}

uint32_t WallLogic::getDamagedNum() const {
    const auto traps = HospitalLogic::getSpecialArmy(CureRepairData::getInstance().cureRepairList());
    return uint32_t(std::min<uint64_t>(HospitalLogic::recoverArmyTotalNum(traps), UINT32_MAX));
}

uint32_t WallLogic::getFreeRoom(uint32_t level) const {
    // With a capacity of 1000, 700 held and 200 damaged leave 100; 900 held and 200 damaged give
    // 0, where an unsigned subtraction would wrap.
    const uint64_t used = uint64_t(getTotalIndex()) + getDamagedNum();
    const uint64_t capacity = getMaxWallNum(level);
    return capacity > used ? uint32_t(capacity - used) : 0;
}

}  // namespace game
