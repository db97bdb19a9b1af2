#pragma once

#include <cstdint>
#include <vector>

#include "peer/PeerAcademy.h"
#include "peer/PeerActivities.h"
#include "peer/PeerAlliances.h"
#include "peer/PeerCityServices.h"
#include "peer/PeerDaily.h"
#include "peer/PeerOffers.h"
#include "peer/PeerRankings.h"
#include "peer/PeerShop.h"
#include "peer/PeerSmallItems.h"
#include "peer/PeerTasks.h"
#include "peer/PeerTroops.h"
#include "peer/PeerVip.h"

namespace testpeer {

class PeerBuildings;
class PeerPlayerState;
class TestPeer;

// The game server's city and economy services besides the buildings and the
// bag, installed together on a peer; each starts empty for the test or the
// program to fill.
struct PeerEconomy {
    PeerEconomy(TestPeer& peer, PeerPlayerState& state)
        : troops(peer, state),
          academy(peer, state),
          city(peer, state),
          shop(peer, state),
          vip(peer, state),
          smallItems(peer),
          rankings(peer),
          offers(peer),
          daily(peer),
          tasks(peer),
          activities(peer),
          alliances(peer) {}

    PeerTroops troops;
    PeerAcademy academy;
    PeerCityServices city;
    PeerShop shop;
    PeerVip vip;
    PeerSmallItems smallItems;
    PeerRankings rankings;
    PeerOffers offers;
    PeerDaily daily;
    PeerTasks tasks;
    PeerActivities activities;
    PeerAlliances alliances;

    // Research, treatment and repair run as jobs of `jobs`.
    void runJobs(PeerBuildings& jobs) {
        troops.runJobs(jobs);
        academy.runJobs(jobs);
        tasks.runJobs(jobs);
    }

    // What the sample account sees: troops of three types, a timed chest, an activity chest, badge
    // counters, a few days of sign-in, the gold shop's speed-ups, free gold
    // still to win with alliances to join, and two timed activities running
    // (`nowSeconds` is the server clock).
    void giveSampleAccount(uint32_t nowSeconds);
    // The gold shop's speed-ups of the sample account (data 1: the seconds they take off).
    static std::vector<PeerShop::Goods> sampleSpeedUps();
};

}  // namespace testpeer
