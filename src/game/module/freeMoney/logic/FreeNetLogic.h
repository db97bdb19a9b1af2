#pragma once

namespace game {

// The free-gold requests.
class FreeNetLogic {
public:
    // The join-alliance award state (5008 action 10, no parameters).
    static void requstAward();
};

}  // namespace game
