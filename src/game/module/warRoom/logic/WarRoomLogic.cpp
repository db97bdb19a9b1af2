/*
 * Answers whether the current city leads an attack rally or is the target of a defence one. Both
 * tests hand a list of rally ids and a picker of the city field to one search, which reads the
 * store afresh on each call.
 */
#include "game/module/warRoom/logic/WarRoomLogic.h"

#include <string>
#include <vector>

#include "game/data/CityData.h"
#include "game/data/datas/march/WarMassData.h"

namespace game {

namespace {

// Whether a rally of the list has the current city on the side that `city` picks.
template <typename City>
bool anyForCurrentCity(const std::vector<std::string>& ids, City city) {
    // Without city data there is nothing to compare with, so the answer is false.
    if (!CityData::cityDataFull) return false;
    const std::string current = std::to_string(CityData::cityDataFull->cityId);
    const WarMassData& rallies = WarMassData::getInstance();
    // An id with no stored record is passed over.
    for (const std::string& id : ids)
        if (auto rally = rallies.getVo(id); rally && city(*rally).toString() == current) return true;
    return false;
}

}  // namespace

WarRoomLogic& WarRoomLogic::getInstance() {
    static WarRoomLogic instance;
    return instance;
}

bool WarRoomLogic::hasOwnerActRalliBo() const {
    return anyForCurrentCity(WarMassData::getInstance().listArt(),
                             [](const WarMassVo& rally) { return rally.idAtker; });
}

bool WarRoomLogic::hasOwnerDefRalliBo() const {
    return anyForCurrentCity(WarMassData::getInstance().listDef(),
                             [](const WarMassVo& rally) { return rally.idDefer; });
}

}  // namespace game
