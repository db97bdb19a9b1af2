/*
 * Answers yes-or-no questions about the current city's rallies and marches by walking the id lists
 * of the march stores and looking up each id. An id without an entry is skipped. Nothing is
 * requested or changed here, so an answer is only as fresh as the stores. Without city data the
 * tests for an existing rally or march give false, and `isCanAddRally` and `isCanAddRefine`
 * therefore give true.
 */
#include "game/common/WarRoomLogic.h"

#include <string>
#include <vector>

#include "game/data/CityData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchWarRoomData.h"
#include "game/data/datas/march/WarMassData.h"

namespace game {

namespace {

// Whether a rally of the list has the current city on the side that `city` picks.
template <typename City>
bool anyForCurrentCity(const std::vector<std::string>& ids, City city) {
    if (!CityData::cityDataFull) return false;
    const std::string current = std::to_string(CityData::cityDataFull->cityId);
    const WarMassData& rallies = WarMassData::getInstance();
    // `city` picks the attacker or the defender of a rally, so one scan serves both lists.
    for (const std::string& id : ids)
        if (auto rally = rallies.getVo(id); rally && city(*rally).toString() == current) return true;
    return false;
}

// Empty text stands for "no city loaded", and callers must test for it before comparing.
std::string currentCity() {
    return CityData::cityDataFull ? std::to_string(CityData::cityDataFull->cityId) : std::string();
}

template <typename Store>
bool hasOwnMarch(const Store& store) {
    const std::string current = currentCity();
    if (current.empty()) return false;
    // Any store with `ids` and `getVobyI64March` fits, which lets the war room and the embassy
    // share this scan.
    for (const std::string& id : store.ids())
        if (auto march = store.getVobyI64March(id); march && march->i64OwnerID.toString() == current)
            return true;
    return false;
}

// MapMarchType of a reinforcement.
constexpr uint32_t MARCH_REINFORCE = 6;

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

bool WarRoomLogic::isCanAddRally() const {
    return !hasOwnMarch(MarchWarRoomData::getInstance());
}

bool WarRoomLogic::isCanAddRefine() const {
    return !hasOwnMarch(MarchEmbassyData::getInstance());
}

bool WarRoomLogic::hasSameRefineArmy(uint32_t x, uint32_t y) const {
    const std::string current = currentCity();
    if (current.empty()) return false;
    const MarchInfoData& marches = MarchInfoData::getInstance();
    for (const std::string& id : marches.i64MarchIds()) {
        auto march = marches.getVobyI64March(id);
        // One march has to meet all the conditions: with a target of (10, 20), a reinforcement of
        // this city heading for (10, 21) does not count.
        if (march && march->sMarchType == MARCH_REINFORCE && march->sTargetPosX == x &&
            march->sTargetPosY == y && march->i64OwnerID.toString() == current)
            return true;
    }
    return false;
}

}  // namespace game
