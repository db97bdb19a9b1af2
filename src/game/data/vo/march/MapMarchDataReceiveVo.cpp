/*
 * Updates a stored march from a newer push and picks the config row that draws it. The row depends
 * on the colour, which is worked out afresh from the current city and player on each call.
 */
#include "game/data/vo/march/MapMarchDataReceiveVo.h"

#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/net/core/Protocol.h"

namespace game {

// The march id is not copied either, so the caller must pair records of the same march.
void MapMarchDataReceiveVo::mergeFrom(const MapMarchDataReceiveVo& newer) {
    sAction = newer.sAction;
    sResult = newer.sResult;
    sMarchType = newer.sMarchType;
    cMarchState = newer.cMarchState;
    cWithHero = newer.cWithHero;
    sSourcePosX = newer.sSourcePosX;
    sSourcePosY = newer.sSourcePosY;
    sTargetPosX = newer.sTargetPosX;
    sTargetPosY = newer.sTargetPosY;
    nLookface = newer.nLookface;
    nStartTime = newer.nStartTime;
    nEndTime = newer.nEndTime;
    nSpeed = newer.nSpeed;
    nParam1 = newer.nParam1;
    nParam2 = newer.nParam2;
    nParam3 = newer.nParam3;
    i64OwnerID = newer.i64OwnerID;
    nAllianceID = newer.nAllianceID;
    nServerGroup = newer.nServerGroup;
    sUserName = newer.sUserName;
    sAllianceAbbr = newer.sAllianceAbbr;
}

uint32_t MapMarchDataReceiveVo::marchColor() const {
    // Tested before the alliance, so the player's own march gives 1 even when the alliance matches
    // too.
    if (CityData::cityDataFull && i64OwnerID == UInt64(CityData::cityDataFull->cityId, 0)) return 1;
    // Alliance 0 means none; without this test, two players outside any alliance could count as
    // allies.
    if (nAllianceID != 0 && CityData::player && nAllianceID == CityData::player->allianceId) return 2;
    return 0;
}

std::shared_ptr<const CountryArmyCfgVo> MapMarchDataReceiveVo::armyStaticVo() const {
    auto data = MyStaticData::current();
    if (!data) return nullptr;
    const uint32_t color = marchColor();
    // The hero's attack on a monster and the hero's escape are drawn as the hero.
    const bool byHero = sMarchType == 5 || sMarchType == 8;
    for (const auto& entry : data->countryArmy) {
        const CountryArmyCfgVo& row = *entry.row;
        // An own march of type 5 with `nLookface` 3 needs a row with type 5, colour 1 and hero 3;
        // other types ignore the hero column.
        if (row.marchType == sMarchType && row.color == color && (!byHero || row.heroType == nLookface))
            return entry.row;
    }
    return nullptr;
}

}  // namespace game
