#pragma once

#include <cstdint>
#include <functional>

namespace game {

// Opens a player's information page. That page uses the more menu's requests, so the more menu
// reaches it through this hook, which the page sets at start-up, rather than by including it.
struct PlayerPageHook {
    static inline std::function<void(uint32_t playerId)> open;
};

}  // namespace game
