#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "peer/PeerFrames.h"
#include "peer/PeerRules.h"

namespace testpeer {

class PeerBuildings;
class PeerConnection;
struct PeerCity;
class PeerPlayerState;
class PeerShop;
class TestPeer;
struct ReceivedFrame;

// The game server's troops (5086) and its hospital and walls (5091),
// installed as handlers of a peer. The troops held are told after the
// city's stream (5086 action 1), when there are any, with the march
// capacity and the training speed bonus `trainSpeedAdd` (when not 0).
// Training takes the resources of its units as `rules` configure them (the
// sample database's troop types), and adds the troops at once (the instant
// form also for the gold the training page asks for its time, priced by the
// gold shop of `priceFromTheGoldShop`, else `goldPerTroop` gold each);
// disbanding takes them away.
// The hospital's wounded troops and damaged wall units (types from 40000
// are wall units, as the sample rows have it) are listed on the query;
// healing and repairing (rows at 0 are passed over, all at 0 is refused) put them into recovery, the instant
// forms (for gold) return them to the troops, disbanding and destroying take them away. A refused request is
// answered with its action and one of the result codes below and changes nothing; every body is checked
// against its layout.
// With `runJobs`, healing and repairing run as jobs (type 7, sub-type 17 for
// the hospital and 18 for the walls, data 1 the units sent), one of each at a
// time, taking the rows' resources and time as `rules` configure them (a
// unit's treat costs and treat time, cut by the bonus as the plan cuts it;
// `secondsPerUnit` a unit of a type without a row): their end returns the units in recovery to
// the troops, a cancel returns them to the wounded, and either pushes the
// whole list (action 1). Training wall units (5086 action 2) then runs as
// a job too (type 4, sub-type 8, data 1 the type, data 2 the number, the
// configured time of a unit each, cut by the bonus as the training page
// cuts it), one at a time: a second order, timed or instant,
// is refused while it runs; its end adds the units and tells their count
// (5086 action 2); a cancel adds nothing. Training troops then runs as jobs
// as well (type 4, sub-type 7, the same data and time), up to `troopQueues`
// at once: one more timed order is refused while they all run; the instant
// form still adds the troops at once.
class PeerTroops {
public:
    static constexpr uint16_t NO_TROOPS = 1;      // no troops or wounded of that type
    static constexpr uint16_t NOT_ENOUGH = 2;     // fewer than asked for
    static constexpr uint16_t NO_GOLD = 3;        // the instant price is more than the gold held
    static constexpr uint16_t WRONG_KIND = 4;     // a wall unit in the hospital, or a troop on the walls
    static constexpr uint16_t NOT_SUPPORTED = 5;  // an action the peer does not serve
    static constexpr uint16_t BUSY = 6;           // a treatment (or repair) runs already
    static constexpr uint16_t NO_RESOURCES = 7;   // the training's resources are more than held
    static constexpr uint16_t NO_TYPE = 8;        // a troop type the configuration has not

    static constexpr uint32_t FIRST_WALL_UNIT = 40000;
    // The trap kinds of the sample app folder, which follow its troop rows.
    static constexpr uint32_t SAMPLE_TRAPS[] = {4, 5, 6};
    static bool isWallUnit(uint32_t type);

    PeerTroops(TestPeer& peer, PeerPlayerState& state);
    PeerTroops(const PeerTroops&) = delete;
    PeerTroops& operator=(const PeerTroops&) = delete;

    // Healing and repairing become jobs of `jobs`, which outlives this.
    void runJobs(PeerBuildings& jobs);

    // The sample account's troops: 400, 300 and 200 of the first three types, 1000 to a march.
    static constexpr uint32_t SAMPLE_MARCH_CAPACITY = 1000;
    void giveSampleAccount();
    // The sample city's barracks (level 1 on the inner plot 7), unless it has one.
    static constexpr uint32_t BARRACKS = 4;
    static constexpr uint16_t BARRACKS_SLOT = 7;
    static void barracksSampleCity(PeerCity& city);

    uint32_t goldPerTroop = 2;
    // Instant training costs what the page asks: its time priced by that shop's speed-ups.
    void priceFromTheGoldShop(const PeerShop& shop) { _priceShop = &shop; }
    // The configured troop types, their costs and training times.
    const PeerRules* rules = &PeerRules::sample();
    // The training speed bonus in ten-thousandths (the client's attribute 30).
    uint32_t trainSpeedAdd = 0;
    // Seconds a unit of healing or repair takes when the configuration has no row of its type.
    uint32_t secondsPerUnit = 30;
    // The hospital's and the walls' recovery speed bonuses in ten-thousandths (attributes 32 and 33).
    uint32_t treatSpeedAdd = 0;
    uint32_t repairSpeedAdd = 0;
    // Troop training jobs that may run at once.
    uint32_t troopQueues = 2;
    std::map<uint32_t, int32_t> troops;
    // The troops one march takes, told with the troops (5003, attribute 21) when not 0.
    uint32_t marchCapacity = 0;
    // Waiting units by type, and those in recovery.
    std::map<uint32_t, int32_t> wounded;
    std::map<uint32_t, int32_t> recovering;

private:
    // The troops held (5086 action 1), told after the city's stream.
    void pushTroops(PeerConnection& connection);
    void answerArmy(PeerConnection& connection, const ReceivedFrame& frame);
    void answerHospital(PeerConnection& connection, const ReceivedFrame& frame);
    uint32_t now() const;
    void sendEntries(PeerConnection& connection, uint16_t action, const std::vector<uint32_t>& types);
    void endRecovery(PeerConnection& connection, bool walls, bool finished);
    void endTraining(PeerConnection& connection, const PeerFrames::Queue& job, bool finished);

    TestPeer& _peer;
    PeerPlayerState& _state;
    PeerBuildings* _jobs = nullptr;
    uint32_t _troopJobs = 0;
    const PeerShop* _priceShop = nullptr;
};

}  // namespace testpeer
