#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

class CountryArmyCfgVo;

// Reply record of 5208 (`MAP_MARCH_DATA`): one march, as the march stores keep
// it. Numbers are held unsigned 32-bit whatever their width on the wire.
class MapMarchDataReceiveVo : public ReceiveVo {
public:
    MapMarchDataReceiveVo() : ReceiveVo(Protocol::MAP_MARCH_DATA) {}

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

    // The body behind the action and result header (read by MapMarchDataReceive, written by the servers'
    // stand-ins through FieldsWrite); the text list's entries are kept as read.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sMarchType", vo.sMarchType).c("cMarchState", vo.cMarchState).c("cWithHero", vo.cWithHero);
        f.s("sSourcePosX", vo.sSourcePosX).s("sSourcePosY", vo.sSourcePosY);
        f.s("sTargetPosX", vo.sTargetPosX).s("sTargetPosY", vo.sTargetPosY).n("nLookface", vo.nLookface);
        f.n("nStartTime", vo.nStartTime).n("nEndTime", vo.nEndTime).n("nSpeed", vo.nSpeed);
        f.n("nParam1", vo.nParam1).n("nParam2", vo.nParam2).n("nParam3", vo.nParam3);
        f.i64("i64OwnerID", vo.i64OwnerID)
            .i64("i64Param", vo.i64Param)
            .s("sBattleShowTime", vo.sBattleShowTime);
        f.s("sWarriorType", vo.sWarriorType).i64("idTargetAlliance", vo.idTargetAlliance);
        f.n("nAllianceID", vo.nAllianceID)
            .n("nServerGroup", vo.nServerGroup)
            .i64("i64MarchID", vo.i64MarchID);
        f.strListInto("StrList", vo.sUserName, vo.sAllianceAbbr);
    }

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
