#pragma once

#include <cstdint>
#include <string>

namespace engine {
class JButton;
}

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
    // The claim buttons' label: dark on their yellow, so that it reads.
    static void styleLabel(engine::JButton& button);
};

}  // namespace game
