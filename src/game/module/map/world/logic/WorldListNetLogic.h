#pragma once

namespace game {

// The requests of the kingdom list.
class WorldListNetLogic {
public:
    // The kingdom list (5230 action 1).
    static void getServerList();
};

}  // namespace game
