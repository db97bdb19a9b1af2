#pragma once

#include <cstdint>

namespace game {

// The actions of the small-action message 5008 (3 has no name).
class SmallActionType {
public:
    static constexpr uint32_t MSG_SMALL_ACTION_QUERY_NEWCARDPRIZE_INFO = 1;
    static constexpr uint32_t MSG_SMALL_ACTION_RUN_LUA_SCRIPT = 2;
    static constexpr uint32_t MSG_SMALL_ACTION_GET_MONTH_CARD = 4;
    // Hero level, experience and unspent skill points.
    static constexpr uint32_t MSG_SMALL_ACTION_UPDATE_HERO_INFO = 5;
    static constexpr uint32_t MSG_SMALL_ACTION_UPDATE_HERO_POWER = 6;
    // Teleport of the city: x, y and the target server group.
    static constexpr uint32_t MSG_SMALL_ACTION_CHANGE_POS = 7;
    static constexpr uint32_t MSG_SMALL_ACTION_ALLIANCE_ID = 8;
    static constexpr uint32_t MSG_SMALL_ACTION_SYN_ALLIANCE_HONOR = 9;
    static constexpr uint32_t MSG_SMALL_ACTION_ALLIANCE_FIRST_JOIN_AWARD_QUERY = 10;
    static constexpr uint32_t MSG_SMALL_ACTION_ALLIANCE_FIRST_JOIN_AWARD_GET = 11;
    // The configuration changed on the server.
    static constexpr uint32_t MSG_SMALL_ACTION_CONST_TABLE_UPDATE = 12;
    // The altar times.
    static constexpr uint32_t MSG_SMALL_ACTION_HERO_KILL_AWARD = 13;
    static constexpr uint32_t MSG_SMALL_ACTION_QUERY_FIRST_NEAR_PASS_POS = 14;
    static constexpr uint32_t MSG_SMALL_ACTION_WARRIOR_HOLD_ON_QUERY = 15;
    static constexpr uint32_t MSG_SMALL_ACTION_WARRIOR_HOLD_ON = 16;
    static constexpr uint32_t MSG_SMALL_ACTION_WARRIOR_HOLD_ON_CANCEL = 17;
    static constexpr uint32_t MSG_SMALL_ACTION_WARRIOR_HOLD_ON_UPDATE = 18;
};

}  // namespace game
