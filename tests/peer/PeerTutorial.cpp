/*
 * Turns the full sample world into a newcomer's and plays the server's part in the events the
 * tutorial waits for. The static helpers that take options edit the account's first city and leave
 * an account without cities untouched. The instance methods work on the world held by reference,
 * which must outlive this object. The finishing methods change the world's state and need a game
 * connection through which the client learns of it.
 */
#include "peer/PeerTutorial.h"

#include <algorithm>
#include <memory>

#include "peer/PeerAcademy.h"
#include "peer/PeerConnection.h"
#include "peer/PeerEquipment.h"
#include "peer/PeerFrames.h"
#include "peer/PeerMap.h"
#include "peer/PeerOptions.h"
#include "peer/PeerTroops.h"
#include "peer/SampleWorld.h"
#include "peer/TestPeer.h"

namespace testpeer {

void PeerTutorial::prepare(PeerOptions& options, bool vip) {
    if (options.account.cities.empty()) return;
    PeerCity& city = options.account.cities.front();
    PeerMap::placeSampleCity(city);
    constexpr uint32_t DAY = 24 * 3600;
    city.vipEndTime = vip ? static_cast<uint32_t>(options.serverTimeMs / 1000) + DAY : 0;
}

PeerTutorial::PeerTutorial(SampleWorld& world, bool vip) : _world(world) {
    _world.buildings.secondsPerLevel = SECONDS_PER_LEVEL;
    if (!vip) _world.economy.vip.vip[0] = 0;
    // A newcomer whose tutorial has not started meets its first day.
    if (_world.peer.options().account.tutorialRecord.empty()) welcome(_world);
}

void PeerTutorial::welcome(SampleWorld& world) {
    PeerDaily& daily = world.economy.daily;
    constexpr uint16_t CYCLE = 1, CLAIMABLE = 2;
    daily.totalDays = 1;
    // Old cycle entries go first, so exactly one is left after the insert; entries of other types,
    // such as the milestones of type 2, stay.
    daily.signIns.erase(std::remove_if(daily.signIns.begin(), daily.signIns.end(),
                                       [](const PeerDaily::SignIn& s) { return s.type == CYCLE; }),
                        daily.signIns.end());
    daily.signIns.insert(daily.signIns.begin(), {CYCLE, CLAIMABLE, 1});
    // Nothing studied yet: the academy's sequence starts the first research.
    world.economy.academy.clear(world.buildings);
    // Nor any main task done: the quest bar recommends the first, the academy.
    world.economy.tasks.completedBefore.clear();
}

bool PeerTutorial::finishBarracksUpgrade() {
    return finishUpgrade(PeerTroops::BARRACKS);
}

bool PeerTutorial::finishUpgrade(uint32_t type) {
    auto& buildings = _world.buildings.buildings();
    auto lowest = buildings.end();
    // The strict comparison keeps the first of equals: levels 3, 1, 1 pick the second entry.
    for (auto it = buildings.begin(); it != buildings.end(); ++it)
        if (it->type == type && (lowest == buildings.end() || it->level < lowest->level)) lowest = it;
    if (lowest == buildings.end()) return false;
    // The level is raised before the connection is looked up, so a false from the lines below
    // still leaves the building one level higher, and a second call raises it again.
    ++lowest->level;
    lowest->status = 0;
    std::shared_ptr<PeerConnection> connection = _world.peer.latest(Role::Game);
    if (!connection || !_world.peer.sendTo(Role::Game, PeerFrames::buildingUpdate({*lowest}))) return false;
    // The hook is optional and runs only after the building's frame was sent.
    if (_world.buildings.changed) _world.buildings.changed(*connection);
    return true;
}

void PeerTutorial::growCity(PeerOptions& options) {
    if (options.account.cities.empty()) return;
    PeerCity& city = options.account.cities.front();
    constexpr uint32_t CITY_HALL = 1, MINE_MILL = 20;
    constexpr uint16_t CITY_HALL_LEVEL = 5, HIGH_MINE_SLOT = 6, LOW_MINE_SLOT = 31;
    for (PeerBuilding& building : city.buildings)
        if (building.type == CITY_HALL) building.level = CITY_HALL_LEVEL;
    PeerAcademy::academySampleCity(city);
    PeerEquipment::forgeSampleCity(city);
    // The outer plot the opening leaves free takes the low mill.
    city.buildings.erase(std::remove_if(city.buildings.begin(), city.buildings.end(),
                                        [](const PeerBuilding& b) { return b.index == LOW_MINE_SLOT; }),
                         city.buildings.end());
    // With just these two mills, `finishUpgrade` picks the one in the low slot and takes it from
    // level 1 to 2.
    city.buildings.push_back({.id = 2020, .type = MINE_MILL, .level = 5, .index = HIGH_MINE_SLOT});
    city.buildings.push_back({.id = 2021, .type = MINE_MILL, .level = 1, .index = LOW_MINE_SLOT});
    constexpr uint32_t RESOURCES = 100000;
    // Only ever raises the balance: 40000 becomes 100000, 250000 stays.
    options.account.resources = std::max(options.account.resources, RESOURCES);
}

PeerMapObject PeerTutorial::monsterBesideCity(const PeerCity& home, uint32_t now) {
    constexpr uint32_t MONSTER = 2, WOLF_MODEL = 400101, WOLVES = 12, LEVEL = 3, LIFE = 600, DAY = 24 * 3600;
    // A city at (200, 300) gets its monster at (199, 301). The city's x must be at least 1, as the
    // unsigned subtraction would wrap at 0.
    return {.id = NEAR_MONSTER,
            .x = uint32_t(home.posX) - 1,
            .y = uint32_t(home.posY) + 1,
            .objType = MONSTER,
            .modeType = WOLF_MODEL,
            .type = WOLVES,
            .lev = LEVEL,
            .life = LIFE,
            .fullLife = LIFE,
            .leaveTime = now + DAY};
}

void PeerTutorial::placeMonsterBesideCity() {
    // Needs an account with a city. The monster is only added to the map's list, nothing is sent
    // here, and a second call adds another object with the same id.
    _world.map.objects.push_back(
        monsterBesideCity(_world.peer.options().account.cities.front(),
                          static_cast<uint32_t>(_world.peer.options().serverTimeMs / 1000)));
}

void PeerTutorial::idleAcademy() {
    _world.economy.academy.clear(_world.buildings);
}

bool PeerTutorial::finishResearch() {
    std::shared_ptr<PeerConnection> connection = _world.peer.latest(Role::Game);
    // Checked before the academy is touched, so false leaves the research as it was.
    if (!connection) return false;
    _world.economy.academy.finishResearch(*connection);
    return true;
}

}  // namespace testpeer
