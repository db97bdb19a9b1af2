#pragma once

namespace game {

// The requests of the kingdom list.
class WorldListNetLogic {
public:
    // The kingdom list (5230 action 1).
    static void getServerList();
    // The kingdoms of the cross-kingdom war (5230 action 5).
    static void getKvKInfo();
    // The war's ranking (5239 action 1), into a fresh accumulated record.
    static void getKvKScore();
};

}  // namespace game
