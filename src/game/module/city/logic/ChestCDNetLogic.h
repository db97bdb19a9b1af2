#pragma once

namespace game {

// The requests of the timed and activity chests.
class ChestCDNetLogic {
public:
    // The timed chest (5135 action 3, no chest listed).
    static void queryChest();
    // The activity chest (5135 action 4, no chest listed).
    static void queryActivityChest();
};

}  // namespace game
