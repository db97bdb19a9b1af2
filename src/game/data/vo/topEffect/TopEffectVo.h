#pragma once

#include <cstdint>
#include <string>

namespace game {

// The special item of a ranking's leader.
class TopEffectVo {
public:
    static constexpr int32_t NOT_RANKED = 888888;
    static constexpr int32_t NO_PLACE = 999999;

    int32_t nTopType = 0;    // the ranking whose leader gets the item
    int32_t nItemType = 0;   // the item's row
    int32_t nRank = 0;       // the player's own place in that ranking
    std::string szUserName;  // the holder; "" while there is none
    std::string szInitials;

    // An entry of the leaders' special items (message 5233).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nRank", vo.nRank).n("nTopType", vo.nTopType).n("nItemType", vo.nItemType);
        f.sz("szUserName", vo.szUserName, 32).sz("szInitials", vo.szInitials, 8);
    }
};

}  // namespace game
