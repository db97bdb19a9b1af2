/*
 * Switches the kingdom recorded in CountryData and tells the rest of the game through events.
 * Order matters throughout: layers are cleared under the old kingdom, and the new one is recorded
 * before listeners hear of it.
 */
#include "game/module/map/world/logic/WorldLogic.h"

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

template <typename... Data>
void dispatch(const std::string& type, Data&&... data) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(type, false, std::forward<Data>(data)...);
}

// With no player loaded this returns the kingdom on view itself, so isOtherServer is then false.
uint32_t currentKingdom() {
    return CityData::player ? CityData::player->serverGroup : CountryData::getInstance().curServerGroup;
}

}  // namespace

bool WorldLogic::isOtherServer() {
    return CountryData::getInstance().curServerGroup != currentKingdom();
}

void WorldLogic::changeToOtherWorld(uint32_t nServerGroup, const std::string& szLoginIP,
                                    uint32_t nLoginPort) {
    CountryData& country = CountryData::getInstance();
    if (nServerGroup == country.curServerGroup) return;
    // The layers drop their objects while the old kingdom is still recorded.
    dispatch(CountryBuildEvent::CLEAR_LAY_DATA);
    // Recorded before the two events below, so that their listeners and isOtherServer already see
    // the new kingdom.
    country.curServerGroup = nServerGroup;
    country.curLoginIP = szLoginIP;
    country.curLoginPort = nLoginPort;
    dispatch(CountryMarchEvent::GOTO_ISO_POS, CountryData::HOLYPOINT);
    dispatch(EventType::LOOK_OTHER_SERVER, isOtherServer());
}

void WorldLogic::goBackToMyWorld(bool) {
    // Sent before the check, so listeners hear false even when the player's kingdom is already on
    // view and nothing is cleared.
    dispatch(EventType::LOOK_OTHER_SERVER, false);
    if (!isOtherServer()) return;
    dispatch(CountryBuildEvent::CLEAR_LAY_DATA);
    CountryData::getInstance().defaultServerGroup();
}

void WorldLogic::changeMyWorldAndGoTo() {
    // Without a player the kingdom on view stays as it is, yet the event still goes out.
    if (CityData::player) CountryData::getInstance().curServerGroup = CityData::player->serverGroup;
    dispatch(EventType::LOOK_OTHER_SERVER, false);
}

}  // namespace game
