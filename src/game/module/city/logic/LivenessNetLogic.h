#pragma once

namespace game {

// The liveness (daily points) requests.
class LivenessNetLogic {
public:
    // The liveness points (5028 action 1).
    static void queryInfo();
};

}  // namespace game
