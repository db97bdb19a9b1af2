#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

// The entries of the reward and troop lists kept in row texts, named as the
// getters of the row types hand them out.

struct CfgItemNum {
    uint32_t itemType = 0;
    uint32_t itemNum = 0;
    bool operator==(const CfgItemNum&) const = default;
};

struct CfgArmyNum {
    uint32_t armyId = 0;
    uint32_t armyNum = 0;
    bool operator==(const CfgArmyNum&) const = default;
};

struct CfgPropNum {
    uint32_t propId = 0;
    uint32_t propNum = 0;
    bool operator==(const CfgPropNum&) const = default;
};

struct CfgAwardId {
    uint32_t awardId = 0;
    bool operator==(const CfgAwardId&) const = default;
};

struct CfgItemTypeNum {
    uint32_t itemType = 0;
    uint32_t itemTypeNum = 0;
    bool operator==(const CfgItemTypeNum&) const = default;

    // Entries of an item type and a count joined by "_", entries joined by "&".
    static std::vector<CfgItemTypeNum> parse(std::string_view text);
};

}  // namespace game
