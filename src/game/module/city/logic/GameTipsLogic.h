#pragma once

#include <cstdint>

namespace game {

// Reads the server's badge counters.
class GameTipsLogic {
public:
    static GameTipsLogic& getInstance();
    // The stored count of that tip type; 0 when none of that type has arrived.
    uint32_t getCurrentTips(uint32_t type) const;
    // The sum of the counts of the types `from` to `to`, both included.
    uint32_t sumTips(uint32_t from, uint32_t to) const;

private:
    GameTipsLogic() = default;
};

}  // namespace game
