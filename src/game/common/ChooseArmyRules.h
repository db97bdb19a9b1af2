#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace game {

// The arithmetic of the troop rows of a march: every count stays within
// what the player owns of its type, and all counts together within the
// march cap. `values` are the chosen counts and `owned` the troops of each
// entry, both by entry position.
class ChooseArmyRules {
public:
    // The `owned` of a row that only the cap holds (the campaign's rows).
    static constexpr uint32_t NO_OWN_LIMIT = std::numeric_limits<uint32_t>::max();

    // The count a row keeps when it asks for `wanted`: at most the cap less
    // every other entry's count, and within 0 and `owned`.
    static uint32_t clampRow(const std::vector<uint32_t>& values, size_t index, uint32_t cap, uint32_t owned,
                             uint32_t wanted);
    // "max": every count to 0, then filled from the last entry backwards
    // until the cap is used up or every type is exhausted.
    static void fillMax(std::vector<uint32_t>& values, const std::vector<uint32_t>& owned, uint32_t cap);
    // The cut-back to a lowered cap: the last entries keep their counts, the
    // entry where the cap is reached keeps the room left, earlier ones drop to 0.
    static void cutBack(std::vector<uint32_t>& values, uint32_t cap);
    static uint64_t total(const std::vector<uint32_t>& values);
    // A count typed in a row's box: its digits, saturating at `most`; no digits give 0.
    static uint32_t typedCount(std::string_view text, uint32_t most);
};

}  // namespace game
