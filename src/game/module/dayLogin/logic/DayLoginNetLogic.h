#pragma once

namespace game {

// The daily sign-in requests.
class DayLoginNetLogic {
public:
    // The sign-in state (5014 action 1).
    static void query();
};

}  // namespace game
