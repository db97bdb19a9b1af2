/*
 * Holds two distinct numeric codes for kinds of award.
 */
#pragma once

#include <cstdint>

namespace game {

class AwardType {
public:
    static constexpr uint32_t AWARD_EXP = 1;
    static constexpr uint32_t AWARD_SCORE = 2;
};

}  // namespace game
