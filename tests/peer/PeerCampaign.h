#pragma once

#include <cstdint>
#include <vector>

namespace testpeer {

class PeerMap;
struct PeerMapObject;
struct PeerStage;
class PeerPlayerState;
class TestPeer;

// The sample account's campaign: a checkpoint of type 1 beside the city,
// the first stages of chapter 1 passed, the tutorial's question for the
// nearest checkpoint (5008 action 14) answered with its cell, and, after the
// city, the player's energy (5003). The map
// serves the stage states and the chapter award (5231 actions 1 and 3) and
// plays checkpoint marches to their result (5232).
class PeerCampaign {
public:
    static constexpr uint64_t CHECKPOINT_ID = 2004;
    static constexpr uint32_t CHECKPOINT_X = 83, CHECKPOINT_Y = 356;
    static constexpr uint16_t NEAREST_CHECKPOINT = 14;

    static constexpr uint32_t ENERGY = 63, ENERGY_MOST = 64;
    static constexpr uint32_t SAMPLE_ENERGY = 60, SAMPLE_ENERGY_MOST = 100;

    static void giveSampleAccount(TestPeer& peer, PeerMap& map, PeerPlayerState& state);
    // The checkpoint on the map that leads to the sample campaign.
    static PeerMapObject checkpointObject();
    // The account's progress on the campaign's stages, as the stage list answers it.
    static std::vector<PeerStage> sampleStages();
};

}  // namespace testpeer
