#pragma once

#include <cstdint>

namespace game {

// The cemetery's constants.
class CemeteryStaic {
public:
    // The revive card, and the shop list that sells it.
    static constexpr uint32_t GENERAL_REVIVE = 700057;
    static constexpr uint32_t REVIVE_SHOP = 1001;
    // From this city-hall level another player's graveyard opens from the
    // player information page.
    static constexpr uint32_t OTHER_GRAVEYARD_FORTRESS_LEVEL = 15;
};

}  // namespace game
