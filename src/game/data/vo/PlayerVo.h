#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/vo/HeroVo.h"
#include "game/data/vo/UserAtts.h"
#include "game/net/core/UInt64.h"

namespace game {

// The signed-in player. A new record replaces the old one at every city list
// of a login, so long-lived code reaches it through `CityData::player` at each use.
class PlayerVo {
public:
    uint32_t id = 0;
    uint32_t type = 0;  // stored only
    uint32_t lastLoginTime = 0;
    uint32_t createTime = 0;  // the gift-pack offers run from it
    uint32_t lastLogouttime = 0;
    uint32_t serverGroup = 0;     // the kingdom the city stands in now
    uint32_t oldServerGroup = 0;  // the player's home kingdom
    uint32_t serverLine = 0;      // stored only
    // Position of the city on the country map; signed on the wire and here.
    int16_t sPosX = 0;
    int16_t sPosY = 0;
    uint32_t stopTalkTime = 0;  // stored only
    uint32_t allianceId = 0;    // 0 = none
    std::string allianceInitials;
    std::string allianceName;
    std::string allianceLeaderName;
    uint32_t allianceIcon = 0;
    uint32_t userTitle = 0;  // 95 = the king's title, 0 = none
    std::string szSignature;
    UInt64 alliancePower;
    uint32_t allianceMember = 0;
    uint32_t allianceMemberPre = 50;
    uint32_t allianceMemberMax = 100;
    uint32_t allianceMemberGiftUp = 10;
    uint32_t allianceMemberLimit = 0;
    uint32_t allianceGiftLevel = 0;
    int32_t sRank = 0;
    int32_t equipBagNum = 0;
    uint32_t cash = 0;  // gold
    uint32_t coins = 0;
    uint32_t wood = 0;
    uint32_t stone = 0;
    uint32_t food = 0;
    // True while the army's upkeep exceeds the food income.
    bool foodCost = false;
    uint32_t mineral = 0;  // ore
    uint32_t vipExp = 0;
    uint32_t vipEndTime = 0;
    uint32_t allianceLoyalty = 0;
    // False until the first loyalty value of this record arrived.
    bool firstLoyalBo = false;
    UInt64 score;
    UserAtts userAtts;
    int32_t allianceTotalHonor = 0;
    uint32_t buildSpeedAdd = 0;  // copy of attribute 42
    uint32_t trainArmyAdd = 0;   // copy of attribute 30
    HeroVo hero;
    double chestCDStartTime = 0;
    double chestCDEndTime = 0;
    // Records the server keeps for the client, by record id.
    std::map<uint32_t, std::vector<int32_t>> userTmpData;
    uint32_t posCollectMaxCount = 0;
    UInt64 armyUse;  // food eaten per hour by the troops

    // The member limit of the alliance from its gift level:
    // min(max, pre + giftUp * (giftLevel - 1)), counted with signs (level 0 gives one step below level 1).
    uint32_t computeAllianceMemberLimit() const { return allianceMemberLimitAt(allianceGiftLevel); }
    // The same limit for any alliance's gift level (the join lists show other alliances').
    uint32_t allianceMemberLimitAt(int64_t giftLevel) const;

    // One of the six amounts by its field name ("cash", "coins", "food",
    // "stone", "wood", "mineral"); null for any other name.
    uint32_t* amountByName(std::string_view name);
    const uint32_t* amountByName(std::string_view name) const;
};

}  // namespace game
