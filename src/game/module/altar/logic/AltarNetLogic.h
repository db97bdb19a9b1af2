#pragma once

namespace game {

// The altar's requests.
class AltarNetLogic {
public:
    // The altar times (5008 action 13, no values).
    static void requstData();
};

}  // namespace game
