#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/module/more/data/RankToplistInfoVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The rankings of message 5124, by the id in the action field: players 1 to
// 20, alliances 101 to 115, and the two overviews.
class RankTopListActionType {
public:
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_FIGHTING_CAPACITY = 1;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_KILL_NUMBERS = 2;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_KILL_DEATH_RATE = 3;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_DESTROY_CITY_NUMBERS = 4;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_VICTORY_COUNT = 5;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_VICTORY_RATE = 6;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_WIN_COUNT = 7;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_WIN_RATE = 8;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_CAPTURE_HERO_NUMBERS = 9;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_EXECUTE_HERO_NUMBERS = 10;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_KILL_DEFENCER_NUMBERS = 11;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_RESOURCE_COLLECTED = 12;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_KILL_MONSTER_NUMBERS = 13;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_FORTRESS_LEV = 14;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_ATK_FC = 15;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_DEF_FC = 16;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_BUILDING_FC = 17;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_TASK_FC = 18;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_TECH_FC = 19;
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_HERO_LEV_FC = 20;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_FIGHTING_CAPACITY = 101;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_KILL_NUMBERS = 102;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_KILL_DEATH_RATE = 103;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_DESTROY_CITY_NUMBERS = 104;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_VICTORY_COUNT = 105;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_VICTORY_RATE = 106;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_WIN_COUNT = 107;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_WIN_RATE = 108;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_CAPTURE_HERO_NUMBERS = 109;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_EXECUTE_HERO_NUMBERS = 110;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_KILL_DEFENCER_NUMBERS = 111;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_RESOURCE_COLLECTED = 112;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_KILL_MONSTER_NUMBERS = 113;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_CAPITAL_OCCUPY_TIMES = 114;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_HELP_COUNT = 115;
    // The overviews: the leader of every player ranking, of every alliance ranking.
    static constexpr uint32_t MSG_TOPLIST_ACTION_USER_ALL_TOPLIST = 888;
    static constexpr uint32_t MSG_TOPLIST_ACTION_ALLIANCE_ALL_TOPLIST = 999;
};

// Request record of 5124 (`RANK_TOPLIST_INFO`): a ranking by its id in `sAction`.
class RankTopListSendVo : public ActionSendVo {
public:
    RankTopListSendVo();

    uint32_t sRank = 0;
    uint32_t sCount = 0;
    UInt64 i64Data;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5124: four u16 (the ranking, then zeros) and U64Pair 0; 16 bytes.
using RankTopListSend = FieldsSendOf<RankTopListSendVo>;

// Reply record of 5124: one frame of a ranking.
class RankTopListReceiveVo : public ReceiveVo {
public:
    RankTopListReceiveVo() : ReceiveVo(Protocol::RANK_TOPLIST_INFO) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t sRank = 0;  // the player's own place in one ranking
    uint32_t sCount = 0;
    UInt64 i64Data;
    std::vector<std::shared_ptr<RankToplistInfoVo>> stInfo;

    // The body behind the action and result header. The two bytes after the
    // own place carry nothing the client keeps: read past, written as 0.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        uint32_t unnamed = 0;
        f.n("sRank", vo.sRank).s("", unnamed).s("sCount", vo.sCount).i64("i64Data", vo.i64Data);
        f.counted("stInfo", vo.stInfo, vo.sCount);
    }
};

// Reply reader of 5124. Results 0 (complete), 2 (more frames follow) and 3
// (the last) are successes; another is shown in the error dialog and the
// frame, if it carries one, is still stored. The lines of an overview go to the
// overview list, the others to the ranking on view; a frame that completes
// a ranking tells its views (the overviews with the record, one ranking
// with the own place).
class RankTopListReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
