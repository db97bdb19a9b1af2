#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// Opens a player's information page or comment board. Those pages use the more menu's requests, so
// the more menu reaches them through these hooks, which the information feature sets at start-up,
// rather than by including them.
struct PlayerPageHook {
    static inline std::function<void(uint32_t playerId)> open;
    // The player's comment board under that title; the caller clears the board's store first.
    static inline std::function<void(uint64_t playerId, const std::string& name, const std::string& title)>
        openComments;
};

}  // namespace game
