#include "peer/PeerCampaign.h"

#include "peer/PeerConnection.h"
#include "peer/PeerFrames.h"
#include "peer/PeerMap.h"
#include "peer/PeerPlayerState.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

// The checkpoint's countryBuild row (its picture, its name).
constexpr uint32_t CHECKPOINT_OBJECT = 7, CHECKPOINT_MODEL = 700100, CAMPAIGN_TYPE = 1;

}  // namespace

PeerMapObject PeerCampaign::checkpointObject() {
    return {.id = CHECKPOINT_ID,
            .x = CHECKPOINT_X,
            .y = CHECKPOINT_Y,
            .objType = CHECKPOINT_OBJECT,
            .modeType = CHECKPOINT_MODEL,
            .type = CAMPAIGN_TYPE};
}

std::vector<PeerStage> PeerCampaign::sampleStages() {
    // Chapter 1: four stages passed, the fifth fought and lost, the rest to come.
    return {{.id = 1001, .fights = 1, .passed = 1},
            {.id = 1002, .fights = 1, .passed = 1},
            {.id = 1003, .fights = 2, .passed = 1},
            {.id = 1004, .fights = 1, .passed = 1},
            {.id = 1005, .fights = 1},
            {.id = 1006},
            {.id = 1007},
            {.id = 1008},
            {.id = 2001}};
}

void PeerCampaign::giveSampleAccount(TestPeer& peer, PeerMap& map, PeerPlayerState& state) {
    map.objects.push_back(checkpointObject());
    map.stages = sampleStages();
    state.smallAnswers[NEAREST_CHECKPOINT] = {CHECKPOINT_X, CHECKPOINT_Y};
    // The city's stream is followed by the attributes the campaign reads.
    TestPeer::Handler select = peer.handler(Role::Game, PeerFrames::SELECT_CITY);
    peer.setHandler(Role::Game, PeerFrames::SELECT_CITY, [select](PeerConnection& c, const ReceivedFrame& f) {
        if (select) select(c, f);
        if (c.loggedIn)
            c.send(PeerFrames::userAttrs({{ENERGY, SAMPLE_ENERGY}, {ENERGY_MOST, SAMPLE_ENERGY_MOST}}));
    });
}

}  // namespace testpeer
