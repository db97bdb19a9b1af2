#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5204 (`MAP_RESOURCE_DATA`): a resource tile or a monster
// corpse. Every number comes signed (the two types 16-bit) and is held
// unsigned, so a negative one wraps.
class MapResourceDataReceiveVo : public ReceiveVo {
public:
    MapResourceDataReceiveVo() : ReceiveVo(Protocol::MAP_RESOURCE_DATA) {}

    UInt64 i64MapDataID;
    uint32_t sResourceType = 0;
    uint32_t sResourceLev = 0;
    // Amount left, and the amount the gathering march takes.
    uint32_t nLeftCapa = 0;
    uint32_t nTotalCapa = 0;
    // Per second times 10000; the start in server seconds, 0 when nobody gathers.
    uint32_t nCollectSpeed = 0;
    uint32_t nCollectStartTime = 0;
    // The gatherer.
    uint32_t idOwner = 0;
    uint32_t nOwnerVipExp = 0;
    uint32_t nOwnerVipEndTime = 0;
    uint32_t nOwnerAllianceRank = 0;
    uint32_t nOwnerTitle = 0;
    std::string sUserName;
    std::string sAllianceAbbr;
    std::string sAllianceName;

    // The whole body (read by MapResourceDataReceive, written by the servers' stand-ins through
    // FieldsWrite); the text list's entries are kept as read.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("i64MapDataID", vo.i64MapDataID).i16("sResourceType", vo.sResourceType);
        f.i16("sResourceLev", vo.sResourceLev).n("nLeftCapa", vo.nLeftCapa).n("nTotalCapa", vo.nTotalCapa);
        f.n("nCollectSpeed", vo.nCollectSpeed).n("nCollectStartTime", vo.nCollectStartTime);
        f.n("idOwner", vo.idOwner)
            .n("nOwnerVipExp", vo.nOwnerVipExp)
            .n("nOwnerVipEndTime", vo.nOwnerVipEndTime);
        f.n("nOwnerAllianceRank", vo.nOwnerAllianceRank).n("nOwnerTitle", vo.nOwnerTitle);
        f.strListInto("StrList", vo.sUserName, vo.sAllianceAbbr, vo.sAllianceName);
    }
};

// Reply reader of 5204, which has no action or result: fires the record as
// "RESPOND_MAP_RESOURCE_DATA". Nothing is stored.
class MapResourceDataReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
