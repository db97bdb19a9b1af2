#pragma once

#include <string>

namespace game {

// The flags of buttons whose clicks wait for a server reply: every button of
// one flag stays disabled until the reader of the matching reply releases it.
class CdFlag {
public:
    static inline const std::string USE = "use";
    static inline const std::string BUY = "buy";
    static inline const std::string TASK = "task";
    static inline const std::string HELP = "help";
    static inline const std::string TIME = "time";
    static inline const std::string GIFT = "gift";
    static inline const std::string REVIVE = "revive";
    static inline const std::string RECRUIT = "recruit";
    static inline const std::string USE_QUICK = "use_quick";
    static inline const std::string FORGE = "forge";
    // Requests of views that stay open until their reply: each is released
    // by the reader of that reply, whatever its result.
    static inline const std::string RENAME = "rename";
    static inline const std::string ALLIANCE_SET = "alliance_set";
    static inline const std::string MEMBER = "member";
    static inline const std::string ROOM = "room";
    static inline const std::string BANK = "bank";
    static inline const std::string DAY_LOGIN = "day_login";
    static inline const std::string TITLE = "title";
    static inline const std::string PRISON = "prison";
    // The mail box bar's delete and mark-read.
    static inline const std::string MAIL = "mail";
    // A comment's delete on the own board.
    static inline const std::string COMMENT = "comment";
    // The march list's first button: a recall, or the cancel of an own rally.
    static inline const std::string RECALL = "recall";
    // The embassy's send-back of every stationed reinforcement.
    static inline const std::string EMBASSY_BACK = "embassy_back";
    static inline const std::string LIVENESS = "liveness";
    // The timed chest's open: its pop-up keeps its button, the only way out, and sends nothing.
    static inline const std::string CHEST = "chest";
    // The activity chest's claim: its pop-up closes at once, and the chest stays until the answer.
    static inline const std::string ACTIVITY_CHEST = "activity_chest";
    // A chapter's first-pass award: its dialog closes at once, and the award stays unclaimed until the
    // answer.
    static inline const std::string PASS_AWARD = "pass_award";
    static inline const std::string STATION = "station";
    // The honor shop's wish and its withdrawal.
    static inline const std::string WISH = "wish";
    // A bookmark's deletion: its row stays until the answer removes it.
    static inline const std::string BOOKMARK = "bookmark";
};

}  // namespace game
