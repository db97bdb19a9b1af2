#pragma once

#include <cstdint>
#include <string>

namespace game {

// The "more" menu's requests: rankings, the error report, the signature and
// gift codes.
class RankNetLogic {
public:
    // 5124 with the ranking's id as its action.
    static void queryRankTopList(uint32_t rankingId);
    // 5124 actions 888 and 999: the leaders of every player, every alliance ranking.
    static void queryUserAllTopList();
    static void queryAllianceAllTopList();
    // 5009 action 3: the player's error report.
    static void errorSend(const std::string& text);
    // 5009 action 4: the player's new signature.
    static void changeSign(const std::string& text);
    // 5010 action 1: a gift code, for the current city and the player.
    static void changeCode(const std::string& code);
};

}  // namespace game
