#include "game/data/CountryData.h"

namespace game {

CountryData& CountryData::getInstance() {
    static CountryData instance;
    return instance;
}

void CountryData::resetForTests() {
    getInstance() = CountryData();
}

}  // namespace game
