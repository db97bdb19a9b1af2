#pragma once

#include <cstdint>

namespace testpeer {

struct PeerOptions;
struct PeerCity;
struct PeerMapObject;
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
    // sequence ends the tutorial; without `vip` no VIP time at all, so that
    // the way home leads on to the VIP window.
    static void prepare(PeerOptions& options, bool vip = true);

    // `vip` as given to `prepare`: the VIP record the sample world keeps agrees with the city's.
    // Also `welcome`s a newcomer whose tutorial has not started.
    explicit PeerTutorial(SampleWorld& world, bool vip = true);
    // The newcomer's first day: its daily sign-in claimable, which the tutorial's sign-in step opens,
    // and no research done or under way.
    static void welcome(SampleWorld& world);
    PeerTutorial(const PeerTutorial&) = delete;
    PeerTutorial& operator=(const PeerTutorial&) = delete;

    // The server ends the barracks' upgrade: the barracks one level up and
    // idle, pushed to the latest game connection (the barracks sequence's
    // trigger). False without a barracks or a connection.
    bool finishBarracksUpgrade();
    // The same for the building of `type` of lowest level (the academy's
    // and the second mine mill's triggers).
    bool finishUpgrade(uint32_t type);

    // The city as the newcomer has it once the tutorial's main sequences
    // are done: the city hall at level 5, the academy, the forge, and two
    // mine mills of levels 5 and 1, for the side sequences they start.
    // The resources given are enough to upgrade the low mill to the high one's level at once.
    static void growCity(PeerOptions& options);

    // A monster on the cell beside the newcomer's city (the monster sequence's trigger is a tap on one).
    void placeMonsterBesideCity();
    // The wolves beside the city the tutorial's march goes to, leaving the map a day after `now` (seconds).
    static PeerMapObject monsterBesideCity(const PeerCity& home, uint32_t now);
    static constexpr uint64_t NEAR_MONSTER = 2010;

    // No research under way, so that the academy's sequence can start one.
    void idleAcademy();
    // The server ends the running research: its job and its state pushed to the latest game
    // connection. False without a connection.
    bool finishResearch();

private:
    SampleWorld& _world;
};

}  // namespace testpeer
