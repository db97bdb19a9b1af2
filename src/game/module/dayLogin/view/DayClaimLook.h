#pragma once

#include <cstdint>
#include <string>

namespace game {

class DataLoginVo;

// The claim button's label key and whether it may be pressed.
struct DayClaimLook {
    std::string label;
    bool enabled = false;

    // By an entry's state: claimable, claimed, or not claimable.
    static DayClaimLook ofState(uint32_t state);
    // A day's reward against the entry of the cycle: a later day is not
    // claimable, an earlier one claimed, today's by the entry's state;
    // without an entry the button stays claimable-looking.
    static DayClaimLook ofDay(uint32_t dayId, const DataLoginVo* entry);
};

}  // namespace game
