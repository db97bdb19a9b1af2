#pragma once

#include <cstdint>
#include <memory>

#include "game/configs/database/vo/ArmyTypeCfgVo.h"

namespace game {

// The troop rules of the barracks.
class BarbackLogic {
public:
    static BarbackLogic& getInstance();

    // The first "armyType" row whose `id` is `armyType`, or null.
    std::shared_ptr<const ArmyTypeCfgVo> getArmyTypeCfgVoByType(uint32_t armyType) const;

private:
    BarbackLogic() = default;
};

}  // namespace game
