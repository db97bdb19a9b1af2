// The sample account on the country map, as the roads that go there serve it.
#pragma once

#include <memory>

#include "peer/PeerMap.h"
#include "peer/PeerOptions.h"
#include "peer/TestPeer.h"

namespace e2e {

// The standard account with its city placed on the country map.
inline testpeer::PeerOptions sampleMapOptions() {
    testpeer::PeerOptions options = testpeer::PeerOptions::standard();
    testpeer::PeerMap::placeSampleCity(options.account.cities.front());
    return options;
}

// The peer's map around the account's city, with the sample objects on it.
inline std::unique_ptr<testpeer::PeerMap> serveSampleMap(testpeer::TestPeer& peer) {
    const testpeer::PeerCity& home = peer.options().account.cities.front();
    auto map = std::make_unique<testpeer::PeerMap>(peer, testpeer::PeerMap::cityObject(home));
    map->giveSampleAccount(home);
    return map;
}

}  // namespace e2e
