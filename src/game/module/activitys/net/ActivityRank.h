#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of message 5218, the activity rankings.
class ActivityRankActionType {
public:
    // One period of an activity's ranking, the one that ended at `nEndTime` (0: the latest).
    static constexpr uint32_t QUERY_TOPLIST = 1;
    // The member ranking of the player's alliance, possibly in several frames.
    static constexpr uint32_t QUERY_ALLIANCE_MEM_LIST = 2;
    // A push: the three leading alliances.
    static constexpr uint32_t QUERY_ALLIANCE_THREE_LIST = 3;
    // The views' signal that the history walk is complete.
    static constexpr uint32_t REFRSH_HISTORY_LIST = 4;
    // The prize of a past winner.
    static constexpr uint32_t QUERY_PRIZE = 5;
};

// Request record of 5218 (`ACTIVITY_RANK`); its list is never sent.
class ActivityRankSendVo : public ActionSendVo {
public:
    ActivityRankSendVo();

    uint32_t nActivityType = 0;
    uint32_t nBeginTime = 0;
    uint32_t nEndTime = 0;
    uint32_t nMyPos = 0;
    UInt64 i64Param;
    uint32_t nEndFlag = 0;
    uint32_t nCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5218: u16 action, u16 0, four u32, U64Pair, u16 end flag,
// u16 count 0; 32 bytes.
using ActivityRankSend = FieldsSendOf<ActivityRankSendVo>;

// Reply reader of 5218, whatever its result: each line is keyed by the
// ranking's type and end. The alliance members' ranking (2) is filed by
// place and told on its last frame; the top three (3) and the prize (5)
// are kept; a history period (1) is kept and the walk goes on to the period
// before it, until three have been asked for or there is none; a period
// that comes while no walk runs is kept and not answered.
class ActivityRankReceive : public HeaderReceive {
public:
    // The history walk asks for at most this many periods (the last is not kept).
    static constexpr int32_t WALK_LENGTH = 3;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
