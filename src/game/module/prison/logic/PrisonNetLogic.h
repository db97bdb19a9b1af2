#pragma once

namespace game {

// The prison's requests.
class PrisonNetLogic {
public:
    // The captured generals (5120 action 1), only when the city holds a prison.
    static void requestList();
};

}  // namespace game
