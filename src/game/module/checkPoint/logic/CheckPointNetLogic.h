#pragma once

namespace game {

// The checkpoint requests.
class CheckPointNetLogic {
public:
    // The position of the nearest checkpoint, for the tutorial (5008 action 14, no values).
    static void queryCheckPointPos();
};

}  // namespace game
