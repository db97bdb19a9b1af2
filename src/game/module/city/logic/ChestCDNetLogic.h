#pragma once

#include <cstdint>

namespace game {

// The requests of the timed and activity chests (5135, no chest listed).
class ChestCDNetLogic {
public:
    // Action 1: make the timed chest.
    static void createChest();
    // Action 2: open it.
    static void openChest();
    // Action 3: the timed chest.
    static void queryChest();
    // Action 4: the activity chests.
    static void queryActivityChest();
    // Action 6: collect the activity chest of that id.
    static void getActivityChest(uint32_t id);
};

}  // namespace game
