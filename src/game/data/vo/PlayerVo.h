#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

// The signed-in player. A new record replaces the old one at every city list
// of a login, so long-lived code reaches it through `CityData::player` at each use.
class PlayerVo {
public:
    uint32_t id = 0;

    uint32_t cash = 0;  // gold
    uint32_t coins = 0;
    uint32_t wood = 0;
    uint32_t stone = 0;
    uint32_t food = 0;
    uint32_t mineral = 0;  // ore
    uint32_t allianceLoyalty = 0;
    // False until the first loyalty value of this record arrived.
    bool firstLoyalBo = false;

    // Records the server keeps for the client, by record id.
    std::map<uint32_t, std::vector<int32_t>> userTmpData;
};

}  // namespace game
