#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5204 (`MAP_RESOURCE_DATA`): a resource tile or a monster
// corpse. Every number comes signed (the two types 16-bit) and is held
// unsigned, so a negative one wraps.
class MapResourceDataReceiveVo : public ReceiveVo {
public:
    MapResourceDataReceiveVo();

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
};

// Reply reader of 5204, which has no action or result: fires the record as
// "RESPOND_MAP_RESOURCE_DATA". Nothing is stored.
class MapResourceDataReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
