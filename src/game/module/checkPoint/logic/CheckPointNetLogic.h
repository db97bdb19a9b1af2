#pragma once

#include <cstdint>

namespace game {

// The checkpoint requests.
class CheckPointNetLogic {
public:
    // The position of the nearest checkpoint, for the tutorial (5008 action 14, no values).
    static void queryCheckPointPos();
    // The player's stage states (5231 action 1).
    static void queryCompleteCheckPoint();
    // A chapter's first-pass award, named by its last stage (5231 action 3).
    static void getAwardCheckPoint(uint32_t passId);
};

}  // namespace game
