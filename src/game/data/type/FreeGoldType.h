#pragma once

#include <cstdint>

namespace game {

// The action codes of the free-gold message.
class FreeGoldType {
public:
    static constexpr uint32_t MSG_GAME_FREE_VAS_ACTION_QUERY = 1;
    static constexpr uint32_t MSG_GAME_FREE_VAS_ACTION_GET = 2;
    static constexpr uint32_t MSG_GAME_FREE_VAS_ACTION_UPDATE = 3;
};

}  // namespace game
