#include "peer/PeerTutorial.h"

#include <algorithm>

#include "peer/PeerFrames.h"
#include "peer/PeerMap.h"
#include "peer/PeerOptions.h"
#include "peer/PeerTroops.h"
#include "peer/SampleWorld.h"
#include "peer/TestPeer.h"

namespace testpeer {

void PeerTutorial::prepare(PeerOptions& options) {
    if (options.account.cities.empty()) return;
    PeerCity& city = options.account.cities.front();
    PeerMap::placeSampleCity(city);
    constexpr uint32_t DAY = 24 * 3600;
    city.vipEndTime = static_cast<uint32_t>(options.serverTimeMs / 1000) + DAY;
}

PeerTutorial::PeerTutorial(SampleWorld& world) : _world(world) {
    _world.buildings.secondsPerLevel = SECONDS_PER_LEVEL;
}

bool PeerTutorial::finishBarracksUpgrade() {
    auto& buildings = _world.buildings.buildings();
    auto barracks = std::find_if(buildings.begin(), buildings.end(),
                                 [](const PeerBuilding& b) { return b.type == PeerTroops::BARRACKS; });
    if (barracks == buildings.end()) return false;
    ++barracks->level;
    barracks->status = 0;
    return _world.peer.sendTo(Role::Game, PeerFrames::buildingUpdate({*barracks}));
}

}  // namespace testpeer
