#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// Reply record of 5212 (`MAP_HOLY_DATA`): the holy land and its holder.
class MapHolyDataReceiveVo : public ReceiveVo {
public:
    MapHolyDataReceiveVo();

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
};

// Reply reader of 5212, which has no action or result: fires the record as
// "RESPOND_MAP_HOLY_DATA". Nothing is stored.
class MapHolyDataReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
