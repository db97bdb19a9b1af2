#pragma once

namespace game {

// The VIP requests.
class VIPNetLogic {
public:
    // The VIP state (5021 action 1).
    static void requestVip();
};

}  // namespace game
