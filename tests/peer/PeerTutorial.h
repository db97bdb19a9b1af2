#pragma once

namespace testpeer {

struct PeerOptions;
struct SampleWorld;

// The sample world as the newcomer meets it while the tutorial runs: the
// newcomer's bare city placed on the country map beside the campaign's
// checkpoint, and the services shaped so that every step can be played
// (short building jobs, so that the queue's free finish ends them).
class PeerTutorial {
public:
    // Seconds of a building job per level: the farm's and the level-2 city hall's jobs within the free time.
    static constexpr unsigned SECONDS_PER_LEVEL = 150;

    // The account's city on the country map, with the barracks that opens
    // it, and its VIP time running for a day, so that the world-map
    // sequence ends the tutorial.
    static void prepare(PeerOptions& options);

    explicit PeerTutorial(SampleWorld& world);
    PeerTutorial(const PeerTutorial&) = delete;
    PeerTutorial& operator=(const PeerTutorial&) = delete;

    // The server ends the barracks' upgrade: the barracks one level up and
    // idle, pushed to the latest game connection (the barracks sequence's
    // trigger). False without a barracks or a connection.
    bool finishBarracksUpgrade();

private:
    SampleWorld& _world;
};

}  // namespace testpeer
