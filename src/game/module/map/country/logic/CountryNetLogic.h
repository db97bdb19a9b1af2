#pragma once

namespace game {

// The country map's requests.
class CountryNetLogic {
public:
    // The marches the watchtower sees (5207 action 10).
    static void queryWatchTowerMarch();
};

}  // namespace game
