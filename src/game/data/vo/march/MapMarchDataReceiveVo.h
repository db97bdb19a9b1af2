#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

class CountryArmyCfgVo;

// Reply record of 5208 (`MAP_MARCH_DATA`): one march, as the march stores keep
// it. Numbers are held unsigned 32-bit whatever their width on the wire.
class MapMarchDataReceiveVo : public ReceiveVo {
public:
    MapMarchDataReceiveVo();

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    // A MapMarchType value.
    uint32_t sMarchType = 0;
    // A MarchStateType value.
    uint32_t cMarchState = 0;
    uint32_t cWithHero = 0;
    uint32_t sSourcePosX = 0;
    uint32_t sSourcePosY = 0;
    uint32_t sTargetPosX = 0;
    uint32_t sTargetPosY = 0;
    uint32_t nLookface = 0;
    // Server seconds of the current leg.
    uint32_t nStartTime = 0;
    uint32_t nEndTime = 0;
    uint32_t nSpeed = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    // Troops in the march.
    uint32_t nParam3 = 0;
    // The sending city.
    UInt64 i64OwnerID;
    UInt64 i64Param;
    uint32_t sBattleShowTime = 0;
    // Type id of the leading general, 0 for none.
    uint32_t sWarriorType = 0;
    UInt64 idTargetAlliance;
    uint32_t nAllianceID = 0;
    uint32_t nServerGroup = 0;
    // Its decimal text keys every march store.
    UInt64 i64MarchID;
    std::string sUserName;
    std::string sAllianceAbbr;

    // Takes the fields of a newer push of the same march, in place, so views
    // holding this record see them; the general, the target alliance and
    // the two fields the client never reads stay as first received.
    void mergeFrom(const MapMarchDataReceiveVo& newer);

    // Its relation to the player: 1 own (sent from the current city), 2 of
    // the player's alliance, 0 any other.
    uint32_t marchColor() const;
    // The first `countryArmy` row of its march type and colour (for march
    // types 5 and 8 also of its hero, `nLookface`) that draws it, or null.
    std::shared_ptr<const CountryArmyCfgVo> armyStaticVo() const;
};

}  // namespace game
