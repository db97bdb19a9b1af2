#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"

namespace game {

// The texts the ranking views share: names of rankings, leaders, values and
// the own place.
class RankText {
public:
    // Players' rankings are 1 to 20, alliances' 101 to 115.
    static bool isUserRanking(uint32_t rankingId) { return rankingId >= 1 && rankingId <= 20; }
    static bool isAllianceRanking(uint32_t rankingId) { return rankingId >= 101 && rankingId <= 115; }
    // The victory and win rates, kept as ten-thousandths.
    static bool isRate(uint32_t rankingId);

    // The ranking's name in the language table ("" when it has none).
    static std::string rankingName(bool isUser, uint32_t rankingId);
    // "[initials]name", or the name alone without initials.
    static std::string leader(const std::string& initials, const std::string& name);
    // Every digit of the value; a rate as the shortest decimal of its ten-thousandths, computed
    // from the whole 64-bit value.
    static std::string value(uint32_t rankingId, UInt64 value);
    // 888888 not ranked, 999999 no place, else the place's digits.
    static std::string ownPlace(uint32_t place);
    // The ranking a detail of this kind and index asks for: index + 1 in range, else 0.
    static uint32_t requestedRanking(bool isUser, uint32_t index);
};

}  // namespace game
