/*
 * Works out troop counts from the lists it is given and keeps no state of its own.
 */
#include "game/common/ChooseArmyRules.h"

#include <algorithm>

namespace game {

uint64_t ChooseArmyRules::total(const std::vector<uint32_t>& values) {
    uint64_t sum = 0;
    for (uint32_t value : values) sum += value;
    return sum;
}

uint32_t ChooseArmyRules::clampRow(const std::vector<uint32_t>& values, size_t index, uint32_t cap,
                                   uint32_t owned, uint32_t wanted) {
    uint64_t others = total(values);
    if (index < values.size()) others -= values[index];
    // Others may already exceed the cap, where the subtraction would wrap. With a cap of 100,
    // others at 70, 50 owned and 40 wanted, the row gets 30.
    const uint64_t room = others >= cap ? 0 : cap - others;
    return static_cast<uint32_t>(std::min<uint64_t>({room, wanted, owned}));
}

void ChooseArmyRules::fillMax(std::vector<uint32_t>& values, const std::vector<uint32_t>& owned,
                              uint32_t cap) {
    std::fill(values.begin(), values.end(), 0u);
    uint32_t room = cap;
    // Owned {50, 40, 30} under a cap of 60 fills to {0, 30, 30}. An entry without an owned count
    // gets 0.
    for (size_t i = values.size(); i-- > 0 && room > 0;) {
        values[i] = std::min(room, i < owned.size() ? owned[i] : 0u);
        room -= values[i];
    }
}

void ChooseArmyRules::cutBack(std::vector<uint32_t>& values, uint32_t cap) {
    uint32_t room = cap;
    for (size_t i = values.size(); i-- > 0;) {
        values[i] = std::min(values[i], room);
        room -= values[i];
    }
}

uint32_t ChooseArmyRules::typedCount(std::string_view text, uint32_t most) {
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        // Stopping here keeps the value below a 32-bit bound before the next multiplication, so
        // digits of any length cannot overflow it.
        if (value >= most) return most;
    }
    return static_cast<uint32_t>(value);
}

}  // namespace game
