#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "peer/PeerFrames.h"
#include "peer/PeerOptions.h"
#include "peer/PeerRules.h"

namespace testpeer {

class PeerConnection;
class PeerItems;
class PeerPlayerState;
class PeerShop;
class TestPeer;
struct ReceivedFrame;

// The game server's buildings and jobs (messages 5081 and 5082), installed
// as handlers of a peer, over the buildings of the account's first city
// (which the city stream of a later login then shows as they stand).
//
// A build or upgrade takes the resources of the level built, as `rules`
// configure it (the sample database's building levels), and starts a
// building job (one at a time) of that level's time cut by the build speed
// bonus `speedAdd` (told to the client after the city stream as its
// attribute, so that the upgrade panel promises what the job takes): the
// building is pushed with its new status (5081 action 8) and the job added
// (5082 action 2). The instant forms take the resources too, and the gold
// the upgrade panel asks for the job's time (its price from the gold shop's
// time speed-ups, see `priceFromTheGoldShop`; without that shop
// `goldPerLevel` times the level), and push the finished building.
// A demolition is a job of half the time of the building's level; its
// instant form is free. Jobs end when a speed-up finishes them (free within
// `freeSeconds()` of the end, or with an item, whose data 1 is seconds, taken
// from the bag or bought), when `finishDue` finds them due at the server
// time, or when they are cancelled: the job is removed (5082 action 5) and
// the building pushed; a cancelled build or upgrade gives half the level's
// resources back. A finished level adds the power it awards to the city's
// (a removed building takes its levels' away), told by 5099 action 2. Asking the alliance for help needs an
// alliance and marks the job; the allies' help then arrives with `allyHelps` (5082 action 9, or the job's end
// when it covers the rest). The player cannot help a job of its own (5082 action 8). The full job list
// answers the query of the initial batch (5001 action 1000). Refused requests are answered with their action
// and one of the result codes below and change nothing; every request body is checked against its layout.
class PeerBuildings {
public:
    // Result codes of refused requests.
    static constexpr uint16_t NO_BUILDING = 1;     // no building of that id
    static constexpr uint16_t SLOT_TAKEN = 2;      // a building stands on the slot
    static constexpr uint16_t BUSY = 3;            // the building works, or the job queue is full
    static constexpr uint16_t WRONG_LEVEL = 4;     // not the level after the current one
    static constexpr uint16_t NO_GOLD = 5;         // the instant price is more than the gold held
    static constexpr uint16_t NO_JOB = 6;          // no job of that id
    static constexpr uint16_t NOT_FREE_YET = 7;    // more than the free time is left
    static constexpr uint16_t NO_ITEM = 8;         // the speed-up item is neither held nor for sale
    static constexpr uint16_t NO_ALLIANCE = 9;     // help asked without an alliance
    static constexpr uint16_t HELP_ASKED = 10;     // help asked twice
    static constexpr uint16_t NOT_SUPPORTED = 11;  // an action the peer does not serve
    static constexpr uint16_t OWN_JOB = 12;        // help offered on a job of the player's own
    static constexpr uint16_t NO_RESOURCES = 13;   // the level's resources are more than held
    static constexpr uint16_t NO_LEVEL = 14;       // the configuration has no such level of the type

    PeerBuildings(TestPeer& peer, PeerPlayerState& state, PeerItems& items);
    PeerBuildings(const PeerBuildings&) = delete;
    PeerBuildings& operator=(const PeerBuildings&) = delete;

    // The configured levels, their costs and times.
    const PeerRules* rules = &PeerRules::sample();
    // The build speed bonus in ten-thousandths (the client's attribute 42).
    uint32_t speedAdd = 0;
    // Set: every building job takes this many seconds a level instead of its configured time (a road
    // that needs a job of a known length, whatever the level).
    std::optional<uint32_t> secondsPerLevel;
    // The free time, asked at each free speed-up: the client's six minutes, unless a rule that
    // knows the player's VIP is set (the sample world sets PeerFreeFinish's).
    std::function<uint32_t()> freeSeconds = [] { return uint32_t{360}; };
    uint32_t goldPerLevel = 10;
    // Instant forms cost what the panels ask: the job's time priced by that shop's speed-ups.
    void priceFromTheGoldShop(const PeerShop& shop) { _priceShop = &shop; }
    std::vector<PeerFrames::Queue> queues;
    // Called after a building was built, upgraded, finished or removed, with the connection told.
    std::function<void(PeerConnection&)> changed;

    // The buildings of the city, as the city stream sends them.
    std::vector<PeerBuilding>& buildings();
    PeerBuilding* building(uint64_t id);
    // Finishes every job due at the server time, told to the latest game connection.
    void finishDue();
    // The alliance helps a job whose help was asked: `seconds` come off it.
    // False when there is no such job or its help was not asked.
    bool allyHelps(uint64_t queueId, uint32_t seconds);

    // Jobs of the other services (research, treatment, repair) share the job
    // list, so that a speed-up, a cancel or `finishDue` ends them too. `addJob`
    // gives a job its id, player and times (`seconds` long from now) and tells
    // it (5082 action 2); when it ends the ender of its type is called, with
    // whether it finished.
    using JobEnder = std::function<void(PeerConnection&, const PeerFrames::Queue&, bool finished)>;
    void setJobEnder(uint32_t type, JobEnder ender);
    const PeerFrames::Queue& addJob(PeerConnection& c, PeerFrames::Queue job, uint32_t seconds);
    // The first job of that type and sub-type (0: any sub-type), or none.
    const PeerFrames::Queue* findJob(uint32_t type, uint32_t subType = 0) const;
    // Ends a job as finished (a job completed at once for gold).
    void finishJob(PeerConnection& c, uint64_t queueId);

private:
    void answerBuild(PeerConnection& connection, const ReceivedFrame& frame);
    void answerQueue(PeerConnection& connection, const ReceivedFrame& frame);
    uint16_t build(PeerConnection& c, uint32_t type, uint32_t index, bool now);
    uint16_t upgrade(PeerConnection& c, uint64_t id, uint32_t level, bool now);
    uint16_t demolish(PeerConnection& c, uint64_t id, bool now);
    uint16_t speedUp(PeerConnection& c, PeerFrames::Queue& job, uint32_t kind, uint32_t itemType,
                     uint32_t itemValue);
    uint16_t askHelp(PeerConnection& c, PeerFrames::Queue& job);
    uint16_t cancel(PeerConnection& c, const PeerFrames::Queue& job);
    // Starts a building job on `b` toward `level`, of that sub-type, `seconds` long.
    void startJob(PeerConnection& c, const PeerBuilding& b, uint32_t subType, uint32_t level,
                  uint32_t seconds);
    // The seconds of a job toward that level of the type (configured, cut by the bonus).
    uint32_t jobSeconds(uint32_t configured, uint32_t level) const;
    // Takes the level's resources (and `gold`); the refusal code, or 0.
    uint16_t pay(PeerConnection& c, const PeerRules::BuildingLevel& row, uint64_t gold);
    // The gold of an instant finish of a job of `seconds` toward `level`.
    uint64_t instantGold(uint32_t seconds, uint32_t level) const;
    // The city's power grows by what each level reached awards (and loses a removed building's
    // levels); the new power is told (5099 action 2).
    void addPower(PeerConnection& c, int64_t score);
    // Ends the job: removed, and its building finished (or, cancelled, back as it was).
    void endJob(PeerConnection& c, uint64_t queueId, bool finished);
    void removeBuilding(PeerConnection& c, uint64_t id);
    PeerFrames::Queue* job(uint64_t id);
    size_t buildingJobs() const;
    uint32_t now() const;

    TestPeer& _peer;
    PeerPlayerState& _state;
    PeerItems& _items;
    uint64_t _nextBuildingId = 1000;
    uint64_t _nextQueueId = 5000;
    std::map<uint32_t, JobEnder> _enders;
    const PeerShop* _priceShop = nullptr;
};

}  // namespace testpeer
