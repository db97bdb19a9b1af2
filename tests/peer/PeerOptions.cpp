#include "peer/PeerOptions.h"

#include "game/GameData.h"

namespace testpeer {

CheckConstants defaultCheckConstants() {
    // The constants only, from the header: the peer shares none of the client's code.
    return CheckConstants{game::GameData::DEFAULT_PACKAGE_CHECK_MULTIPLIER,
                          game::GameData::DEFAULT_PACKAGE_CHECK_ADDEND,
                          game::GameData::DEFAULT_PACKAGE_CHECK_MODULUS};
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
    return options;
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
    account.cities.push_back(city);
    return account;
}

std::optional<PeerAccount> PeerOptions::sampleAccount(const std::string& name) {
    if (name == standard().account.userName) return standard().account;
    if (name == NEWCOMER) return newcomer();
    return std::nullopt;
}

}  // namespace testpeer
