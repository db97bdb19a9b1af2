#include "peer/PeerOptions.h"

#include <algorithm>

#include "game/net/core/FrameCheck.h"
#include "peer/PeerRules.h"

namespace testpeer {

CheckConstants defaultCheckConstants() {
    // The constants only, from the header: the peer shares none of the client's code.
    return CheckConstants{game::kDefaultCheckMultiplier, game::kDefaultCheckAddend,
                          game::kDefaultCheckModulus};
}

PeerOptions PeerOptions::standard() {
    PeerOptions options;
    PeerCity city;
    city.cityId = 7;
    city.cityName = "Harrowgate";
    city.heroId = 70;
    city.heroName = "Aldric";
    city.cash = 500;
    // The city hall on the slot the layout keeps for it.
    city.buildings = {{1001, 1, 3, 1, 0}, {1002, 19, 2, 5, 0}, {1003, 20, 1, 6, 1}};
    options.account.cities.push_back(city);
    // Enough for the next level of every building the city has, the level-4 city hall's 1,600 among them.
    options.account.resources = 5000;
    return options;
}

void PeerOptions::wallSampleCity(PeerCity& city) {
    constexpr uint32_t WALL = 2;
    constexpr uint16_t WALL_SLOT = 54;
    if (std::none_of(city.buildings.begin(), city.buildings.end(),
                     [](const PeerBuilding& b) { return b.type == WALL; }))
        city.buildings.push_back({.id = 1005, .type = WALL, .level = 1, .index = WALL_SLOT});
}

PeerAccount PeerOptions::newcomer() {
    PeerAccount account;
    account.userName = NEWCOMER;
    account.playerId = 2;
    account.tutorialRecord.clear();
    PeerCity city;
    city.cityId = 8;
    city.cityName = "Emberford";
    city.heroId = 80;
    city.heroName = "Wenna";
    city.cash = 500;
    // The city hall on its slot, the empty outer plots (type 101) the first steps build on.
    city.buildings = {{2001, 1, 1, 1, 0}, {0, 101, 1, 30, 0}, {0, 101, 1, 31, 0}};
    // Its power is what its buildings have been awarded, as a server counts it.
    city.score = PeerRules::sample().powerOf(city.buildings);
    account.cities.push_back(city);
    // What a new city holds of each resource: the tutorial's builds (the farm, the hall to level 3,
    // the academy) take less, now that the server charges them.
    account.resources = 5000;
    return account;
}

std::optional<PeerAccount> PeerOptions::sampleAccount(const std::string& name) {
    if (name == standard().account.userName) return standard().account;
    if (name == NEWCOMER) return newcomer();
    return std::nullopt;
}

}  // namespace testpeer
