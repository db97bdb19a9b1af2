#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5212 (`MAP_HOLY_DATA`): the holy land and its holder.
class MapHolyDataReceiveVo : public ReceiveVo {
public:
    MapHolyDataReceiveVo() : ReceiveVo(Protocol::MAP_HOLY_DATA) {}

    UInt64 i64MapDataID;
    // The holder; 0 when nobody holds it.
    uint32_t idUser = 0;
    uint32_t nPosX = 0;
    uint32_t nPosY = 0;
    uint32_t nServerGroup = 0;
    uint32_t nOwnerVipExp = 0;
    uint32_t nOwnerVipEndTime = 0;
    uint32_t nOwnerAllianceRank = 0;
    uint32_t nOwnerTitle = 0;
    // Seconds left in the current state.
    uint32_t nShowTime = 0;
    uint32_t nEmbassySize = 0;
    uint32_t nReachEmbassySize = 0;
    // 1 to 4; in state 3 it can be neither scouted, attacked nor rallied on.
    uint32_t nState = 0;
    std::string sUserName;
    std::string sAllianceAbbr;
    std::string sAllianceName;

    // The whole body (read by MapHolyDataReceive, written by the servers' stand-ins through
    // FieldsWrite); the text list's entries are kept as read.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("i64MapDataID", vo.i64MapDataID)
            .n("idUser", vo.idUser)
            .n("nPosX", vo.nPosX)
            .n("nPosY", vo.nPosY);
        f.n("nServerGroup", vo.nServerGroup).n("nOwnerVipExp", vo.nOwnerVipExp);
        f.n("nOwnerVipEndTime", vo.nOwnerVipEndTime).n("nOwnerAllianceRank", vo.nOwnerAllianceRank);
        f.n("nOwnerTitle", vo.nOwnerTitle).n("nShowTime", vo.nShowTime).n("nEmbassySize", vo.nEmbassySize);
        f.n("nReachEmbassySize", vo.nReachEmbassySize).n("nState", vo.nState);
        f.strListInto("StrList", vo.sUserName, vo.sAllianceAbbr, vo.sAllianceName);
    }
};

// Reply reader of 5212, which has no action or result: fires the record as
// "RESPOND_MAP_HOLY_DATA". Nothing is stored.
class MapHolyDataReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
