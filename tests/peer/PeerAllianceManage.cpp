#include "peer/PeerAllianceManage.h"

#include "peer/PeerAlliance.h"
#include "peer/TestPeer.h"

namespace testpeer {

void PeerAllianceManage::leadWithRoster(TestPeer& peer, PeerAlliance& alliance) {
    auto& cities = peer.options().account.cities;
    if (!cities.empty()) cities.front().allianceId = OWN_ALLIANCE;
    alliance.rank = PeerAlliance::LEADER;
    alliance.members = {{8005, 1, 4000, "Edric"},  {8002, 4, 30000, "Brenna"}, {8004, 2, 9000, "Dalla"},
                        {8003, 3, 21000, "Corwin"}, {8006, 4, 26000, "Faye"},  {8007, 1, 3000, "Gunnar"}};
}

}  // namespace testpeer
