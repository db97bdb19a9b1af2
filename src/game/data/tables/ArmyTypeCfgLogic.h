#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/database/vo/ArmyTypeCfgVo.h"

namespace game {

// Look-ups over the troop type configuration table.
class ArmyTypeCfgLogic {
public:
    // The first "armyType" row whose `id` is `armyType`, or null.
    static std::shared_ptr<const ArmyTypeCfgVo> getArmyTypeCfgVoByType(uint32_t armyType);
    // The picture of a troop type: `catalog`, "/", `icon` and ".img"; "" when
    // that address would leave the asset folders.
    static std::string getArmyUrl(const ArmyTypeCfgVo& row);
};

}  // namespace game
