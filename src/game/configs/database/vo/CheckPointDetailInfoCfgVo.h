#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/configs/database/DataBaseVo.h"
#include "game/configs/database/vo/ConfigPairs.h"

namespace game {

// Table "checkPointDetailInfo": the battle content of one stage, keyed by `id` (the stage id).
class CheckPointDetailInfoCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string name;
    std::string des;
    std::string catalog;
    uint32_t icon = 0;
    std::string bossName;
    uint32_t maxArmyNum = 0;
    std::string armyInfo;
    std::string armyProp;
    std::string awardInfo;
    std::string ownerArmyInfo;
    uint32_t costEnergy = 0;

    const FieldTable& fieldTable() const override;

    // The enemy's troops.
    std::vector<CfgArmyNum> armyInfoArr() const;
    // The enemy's bonuses; none when the first entry is 0.
    std::vector<CfgPropNum> armyPropArr() const;
    // The possible rewards.
    std::vector<CfgAwardId> awardInfoArr() const;
    // The troops the player fights with.
    std::vector<CfgArmyNum> ownerArmyInfoArr() const;
};

}  // namespace game
