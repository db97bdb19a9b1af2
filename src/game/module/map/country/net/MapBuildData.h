#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5202 (`MAP_BUILD_DATA`): the details of a city on the map.
// The 32-bit fields come signed and are held unsigned.
class MapBuildDataReceiveVo : public ReceiveVo {
public:
    MapBuildDataReceiveVo() : ReceiveVo(Protocol::MAP_BUILD_DATA) {}

    UInt64 i64MapDataID;
    // The owner's power and kills.
    UInt64 i64Score;
    UInt64 i64KillNum;
    uint32_t idUser = 0;
    uint32_t nPosX = 0;
    uint32_t nPosY = 0;
    uint32_t nServerGroup = 0;
    uint32_t nOwnerVipExp = 0;
    // Server seconds; VIP shows only while it lies ahead.
    uint32_t nOwnerVipEndTime = 0;
    uint32_t nOwnerAllianceRank = 0;
    // A row of the title table, 0 none.
    uint32_t nOwnerTitle = 0;
    // Room for reinforcements (0: none possible) and troops already there.
    uint32_t nEmbassySize = 0;
    uint32_t nReachEmbassySize = 0;
    uint32_t nCaptyreHeroCount = 0;
    // The bounty or ransom.
    UInt64 i64RewordMoney;
    uint32_t nLookface = 0;
    // The owner's alliance takes members without approval (0: by request).
    uint32_t bAllianceAutoJoin = 0;
    std::string sUserName;
    std::string sAllianceAbbr;
    std::string sAllianceName;

    // The whole body (read by MapBuildDataReceive, written by the servers' stand-ins through
    // FieldsWrite); the text list's entries are kept as read.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("i64MapDataID", vo.i64MapDataID).i64("i64Score", vo.i64Score).i64("i64KillNum", vo.i64KillNum);
        f.n("idUser", vo.idUser).n("nPosX", vo.nPosX).n("nPosY", vo.nPosY).n("nServerGroup", vo.nServerGroup);
        f.n("nOwnerVipExp", vo.nOwnerVipExp).n("nOwnerVipEndTime", vo.nOwnerVipEndTime);
        f.n("nOwnerAllianceRank", vo.nOwnerAllianceRank).n("nOwnerTitle", vo.nOwnerTitle);
        f.n("nEmbassySize", vo.nEmbassySize).n("nReachEmbassySize", vo.nReachEmbassySize);
        f.n("nCaptyreHeroCount", vo.nCaptyreHeroCount).i64("i64RewordMoney", vo.i64RewordMoney);
        f.n("nLookface", vo.nLookface).n("bAllianceAutoJoin", vo.bAllianceAutoJoin);
        f.strListInto("StrList", vo.sUserName, vo.sAllianceAbbr, vo.sAllianceName);
    }
};

// Reply reader of 5202, which has no action or result: fires the record as
// "RESPOND_MAP_BUILD_DATA" for the open city pop-up. Nothing is stored.
class MapBuildDataReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
