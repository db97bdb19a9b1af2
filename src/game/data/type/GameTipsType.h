#pragma once

#include <cstdint>

namespace game {

// The kinds of badge counts of the game-tips message. The mail badge is the
// sum of 3 to 5, the alliance badge that of 101 to 106.
class GameTipsType {
public:
    static constexpr uint32_t TIPS_TYPE_TASK_FINISHED_COUNT = 1;
    static constexpr uint32_t TIPS_TYPE_TASK_LEFT_COUNT = 2;
    static constexpr uint32_t TIPS_TYPE_MAIL_UNREAD_INBOX_COUNT = 3;
    static constexpr uint32_t TIPS_TYPE_MAIL_UNREAD_REPORT_COUNT = 4;
    static constexpr uint32_t TIPS_TYPE_MAIL_UNREAD_NOTICE_COUNT = 5;
    static constexpr uint32_t TIPS_TYPE_BEING_ATTACKED_COUNT = 6;
    static constexpr uint32_t TIPS_TYPE_FRIEND_ONLINE_COUNT = 7;
    static constexpr uint32_t TIPS_TYPE_ROOM_UNREAD_TALK_COUNT = 8;
    static constexpr uint32_t TIPS_TYPE_WATCH_TOWER_CATCH = 9;
    static constexpr uint32_t TIPS_TYPE_LINE_CONFLICT = 10;
    static constexpr uint32_t TIPS_TYPE_FREE_WARRIOR_RECRUIT = 12;
    static constexpr uint32_t TIPS_TYPE_ALLIANCE_GIFT_COUNT = 101;
    static constexpr uint32_t TIPS_TYPE_ALLIANCE_REQUESTER_COUNT = 102;
    static constexpr uint32_t TIPS_TYPE_ALLIANCE_UNREAD_COMMENT_COUNT = 103;
    static constexpr uint32_t TIPS_TYPE_ALLIANCE_HELP_COUNT = 104;
    static constexpr uint32_t TIPS_TYPE_ALLIANCE_WAR_RALLY_COUNT = 105;
    static constexpr uint32_t TIPS_TYPE_ALLIANCE_INVITE_COUNT = 106;
};

}  // namespace game
