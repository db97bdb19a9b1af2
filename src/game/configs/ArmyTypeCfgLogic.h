#pragma once

#include <cstdint>
#include <memory>

#include "game/configs/database/vo/ArmyTypeCfgVo.h"

namespace game {

// Look-ups over the troop type configuration table.
class ArmyTypeCfgLogic {
public:
    // The first "armyType" row whose `id` is `armyType`, or null.
    static std::shared_ptr<const ArmyTypeCfgVo> getArmyTypeCfgVoByType(uint32_t armyType);
};

}  // namespace game
