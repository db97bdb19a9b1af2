/*
 * Keeps the one country map state and resets parts of it on returning home or logging out.
 */
#include "game/data/CountryData.h"

#include "game/data/CityData.h"

namespace game {

CountryData& CountryData::getInstance() {
    static CountryData instance;
    return instance;
}

void CountryData::resetForTests() {
    // Assigns over the instance, so references to it stay valid.
    getInstance() = CountryData();
}

void CountryData::defaultServerGroup() {
    // Without a player the group on view stays unchanged.
    if (CityData::player) curServerGroup = CityData::player->serverGroup;
    curLoginPort = 0;
    curLoginIP = "";
}

bool CountryData::isKingTower(uint32_t x, uint32_t y) {
    for (const rt::Point& cell : KING_TOWERS)
        if (cell.x == x && cell.y == y) return true;
    return false;
}

void CountryData::loginOutReset() {
    followMarchId.clear();
    mReqFollowing = false;
    mMarch.reset();
    curLoginIP.reset();
    curLoginPort = 0;
}

}  // namespace game
