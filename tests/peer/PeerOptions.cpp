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
    city.buildings = {{1001, 1, 3, 0, 0}, {1002, 19, 2, 5, 0}, {1003, 20, 1, 6, 1}};
    options.account.cities.push_back(city);
    return options;
}

}  // namespace testpeer
