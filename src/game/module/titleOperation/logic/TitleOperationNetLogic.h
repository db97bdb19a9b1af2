#pragma once

#include <cstdint>

namespace game {

// The king's title requests (5129).
class TitleOperationNetLogic {
public:
    // Action 1: every granted title.
    static void quertTitle();
    // Action 2: grant the title to the player's city.
    static void giveTitle(uint32_t cityId, uint32_t titleId);
    // Action 3: take the title away from its holder's city.
    static void depriveTitle(uint32_t cityId);
    // Action 4: pass a title from the former holder to the player (no view sends it).
    static void giveOtherTitle(uint32_t cityId, uint32_t formerHolderId);
    // Action 5: one title (no view sends it).
    static void quertTitleInfo(uint32_t titleId);
};

}  // namespace game
