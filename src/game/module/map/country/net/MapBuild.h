#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

class CountryBuildCfgVo;
class MonstorCfgVo;

// The actions of 5203.
class MapBuildActionType {
public:
    static constexpr uint32_t MAP_BUILD_ACTION_ADD = 1;
    static constexpr uint32_t MAP_BUILD_ACTION_UPDATE = 2;
    // Arrived by teleport.
    static constexpr uint32_t MAP_BUILD_ACTION_TRANS = 3;
};

// Reply record of 5203 (`MAP_BUILD`): one object of the country map, as the
// map store keeps it and every map view reads it.
class MapBuildReceiveVo : public ReceiveVo {
public:
    MapBuildReceiveVo() : ReceiveVo(Protocol::MAP_BUILD) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    // The object's row of `countryBuild`.
    uint32_t nModeType = 0;
    uint32_t sServerGroup = 0;
    uint32_t sPosX = 0;
    uint32_t sPosY = 0;
    // A MapObjType value.
    uint32_t sObjType = 0;
    // Its decimal text keys the map store.
    UInt64 i64MapDataID;
    // The player's march stationed on the player's own tile or garrison.
    UInt64 i64ObjID;
    // The owning city, or for an alliance building the alliance; 0 unowned.
    UInt64 i64Owner;
    // Resource type (10 and up but 20: a monster corpse) or monster type.
    uint32_t sType = 0;
    // Level; of a rebel army its row of `monster`.
    uint32_t sLev = 0;
    // State effect bits; 2 is the peace shield.
    uint32_t sState = 0;
    // Of a city: the kingdom its owner comes from.
    uint32_t sParam = 0;
    // Monster: life now and full life; corpse being gathered: speed per
    // second times 10000, start (seconds); the owner's alliance; city: title,
    // prisoners and ransom digits, corpse: the amount gathered; monster: the
    // second its plate counts down to.
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nParam3 = 0;
    uint32_t nParam4 = 0;
    uint32_t nParam5 = 0;
    uint32_t nParam6 = 0;
    uint32_t nParam7 = 0;
    std::string sUserName;
    std::string sAllianceAbbr;
    std::string sAllianceName;

    // Not from the wire: the cell a teleported object came from (0 otherwise),
    uint32_t sOldPosX = 0;
    uint32_t sOldPosY = 0;
    // whether the server has removed it (it then awaits deletion), and the
    // millisecond counter at the last removal.
    bool isReqGC = false;
    uint32_t markTime = 0;

    // Configuration rows of the object, or null: its model, the living
    // monster (type * 100 + level), the corpse (type * 100000 + level), the
    // rebel army (level).
    std::shared_ptr<const CountryBuildCfgVo> staticVo() const;
    std::shared_ptr<const MonstorCfgVo> monsterVo() const;
    std::shared_ptr<const MonstorCfgVo> monsterDeadVo() const;
    std::shared_ptr<const MonstorCfgVo> rebelArmyVo() const;

    // The body behind the action and result header (read by MapBuildReceive, written by the servers'
    // stand-ins through FieldsWrite); the text list's entries are kept as read ("#*#" stays).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nModeType", vo.nModeType).s("sServerGroup", vo.sServerGroup).s("sPosX", vo.sPosX);
        f.s("sPosY", vo.sPosY).s("sObjType", vo.sObjType).i64("i64MapDataID", vo.i64MapDataID);
        f.i64("i64ObjID", vo.i64ObjID).i64("i64Owner", vo.i64Owner).s("sType", vo.sType).s("sLev", vo.sLev);
        f.s("sState", vo.sState).s("sParam", vo.sParam).n("nParam1", vo.nParam1).n("nParam2", vo.nParam2);
        f.n("nParam3", vo.nParam3).n("nParam4", vo.nParam4).n("nParam5", vo.nParam5).n("nParam6", vo.nParam6);
        f.n("nParam7", vo.nParam7).strListInto("StrList", vo.sUserName, vo.sAllianceAbbr, vo.sAllianceName);
    }
};

// Reply reader of 5203 (`MAP_BUILD`). A result other than 0 is shown and
// ends the reading. An add stores the object; an update fires
// "SHOW_BLOOD_BUILD" with the new record while the store still holds the old
// one, then stores it; a teleport arrival carries the stored object's cell
// as its old cell. Each then tells `ICountryBuild`.
class MapBuildReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
