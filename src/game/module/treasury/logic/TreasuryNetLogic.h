#pragma once

namespace game {

// The treasury's requests.
class TreasuryNetLogic {
public:
    // The treasury state (5123 action 1).
    static void requestDate();
};

}  // namespace game
