/*
 * Keeps a player's troops, wounded and recovering units in three maps by type and serves the army
 * and hospital messages from them. A request is parsed, checked and paid for before units move;
 * the answer follows, and a timed order then starts a job. When that job ends, the callbacks
 * registered by runJobs move the units on and send the new counts. Without runJobs no job is
 * started: timed training adds its units at once, and healing leaves its units in recovery.
 */
#include "peer/PeerTroops.h"

#include <utility>
#include <vector>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/module/barback/net/ArmyInfo.h"
#include "game/module/hospital/net/CureRepairInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerBuildings.h"
#include "peer/PeerOptions.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerRequest.h"
#include "peer/PeerShop.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t SELECT_CITY = 1002, ARMY_INFO = 5086, CURE_REPAIR_INFO = 5091;
// 5086 actions.
constexpr uint16_t PUSH = 1, TRAIN = 2, TRAIN_NOW = 3, DISBAND = 5;
// 5091 actions.
// (4, disbanding the wounded, is not served.)
constexpr uint16_t LIST = 1, TREAT = 2, TREAT_NOW = 3, REPAIR = 5, REPAIR_NOW = 6, DESTROY = 7;

// The player attribute of the troops one march takes.
constexpr uint32_t MARCH_CAPACITY_ATTRIBUTE = 21;
// The player attribute of the training speed bonus.
constexpr uint32_t TRAIN_SPEED_ATTRIBUTE = 30;

// The recovery jobs, and the wall's training job.
constexpr uint32_t RECOVERY_JOB = 7, HOSPITAL_SUB = 17, WALL_SUB = 18;
constexpr uint32_t ARMY_JOB = 4, TROOP_TRAINING_SUB = 7, WALL_TRAINING_SUB = 8;

// Counts are read as signed, so a wire value of 2^31 or more turns negative and falls under the
// same refusal as a count below zero.
struct Entry {
    uint32_t type = 0;
    int32_t number = 0;
    int32_t recovering = 0;
};

std::vector<Entry> readEntries(WireReader& body, bool withRecovering) {
    const uint32_t count = body.u32();
    // The entries must fill the rest of the body exactly: two of them take 16 bytes, or 24 when
    // each also carries its recovering count.
    if (body.left() != count * (withRecovering ? 12u : 8u))
        throw WireError("the count does not match the entries");
    std::vector<Entry> entries(count);
    for (Entry& e : entries) {
        e.type = body.u32();
        e.number = static_cast<int32_t>(body.u32());
        if (withRecovering) e.recovering = static_cast<int32_t>(body.u32());
    }
    body.expectEnd();
    return entries;
}

bool isWall(uint32_t type) {
    return PeerTroops::isWallUnit(type);
}

}  // namespace

// Two ranges count as wall units: types from 40000 up and the sample traps 4, 5 and 6. This split
// decides which job slot and which hospital actions a type belongs to.
bool PeerTroops::isWallUnit(uint32_t type) {
    if (type >= FIRST_WALL_UNIT) return true;
    for (uint32_t trap : SAMPLE_TRAPS)
        if (trap == type) return true;
    return false;
}

PeerTroops::PeerTroops(TestPeer& peer, PeerPlayerState& state) : _peer(peer), _state(state) {
    peer.setHandler(Role::Game, ARMY_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerArmy(c, f); });
    peer.setHandler(Role::Game, CURE_REPAIR_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerHospital(c, f); });
    // The troops held follow the city's stream.
    peer.setHandler(Role::Game, SELECT_CITY,
                    [this, streamCity = peer.handler(Role::Game, SELECT_CITY)](PeerConnection& c,
                                                                               const ReceivedFrame& f) {
                        // The earlier handler was captured when this object was built, so the
                        // city's stream has to be installed before it. It runs first, so what it
                        // sends precedes the troops.
                        if (streamCity) streamCity(c, f);
                        if (!c.loggedIn) return;
                        if (!troops.empty()) pushTroops(c);
                        if (marchCapacity)
                            c.send(PeerFrames::userAttrs({{MARCH_CAPACITY_ATTRIBUTE, marchCapacity}}));
                        if (trainSpeedAdd)
                            c.send(PeerFrames::userAttrs({{TRAIN_SPEED_ATTRIBUTE, trainSpeedAdd}}));
                    });
}

void PeerTroops::runJobs(PeerBuildings& jobs) {
    _jobs = &jobs;
    jobs.setJobEnder(RECOVERY_JOB, [this](PeerConnection& c, const PeerFrames::Queue& job, bool finished) {
        endRecovery(c, job.subType == WALL_SUB, finished);
    });
    jobs.setJobEnder(ARMY_JOB, [this](PeerConnection& c, const PeerFrames::Queue& job, bool finished) {
        endTraining(c, job, finished);
    });
}

void PeerTroops::endTraining(PeerConnection& connection, const PeerFrames::Queue& job, bool finished) {
    // A cancelled job frees its queue slot as well, so this comes before the test for a finished
    // one. Wall training is not counted here; it is limited by looking for its running job.
    if (job.subType == TROOP_TRAINING_SUB && _troopJobs > 0) --_troopJobs;
    if (!finished || (job.subType != WALL_TRAINING_SUB && job.subType != TROOP_TRAINING_SUB)) return;
    troops[job.data1] += static_cast<int32_t>(job.data2);
    game::ArmyInfoReceiveVo vo;
    // Sends the new total, not the number trained: 400 held and 50 finished are told as 450.
    vo.stArmyInfo.emplace_back(job.data1, troops[job.data1]);
    connection.send(PeerRequest::reply(ARMY_INFO, TRAIN, 0).raw(game::FieldsWrite::bytesOf(vo)).bytes());
}

// Empties the recovery of one side, walls or hospital, without looking at the job's unit count.
// That works because a side has at most one recovery job at a time, so what it has in recovery
// belongs to that job.
void PeerTroops::endRecovery(PeerConnection& connection, bool walls, bool finished) {
    for (auto& [type, number] : recovering) {
        if (isWall(type) != walls || number == 0) continue;
        (finished ? troops[type] : wounded[type]) += number;
        number = 0;
    }
    std::vector<uint32_t> all;
    for (auto it = wounded.begin(); it != wounded.end();) {
        // A type stays listed while it still has units waiting or in recovery. The lookup may add
        // a zero entry to `recovering`, which leaves the iterator over `wounded` valid.
        if (it->second == 0 && recovering[it->first] == 0) {
            it = wounded.erase(it);
            continue;
        }
        all.push_back(it->first);
        ++it;
    }
    sendEntries(connection, LIST, all);
}

void PeerTroops::sendEntries(PeerConnection& connection, uint16_t action,
                             const std::vector<uint32_t>& types) {
    game::CureRepairInfoReceiveVo vo;
    // Indexing the maps creates missing types at 0, so a type without units can still be named;
    // callers that prune have to mind this order.
    for (uint32_t type : types)
        vo.stCureRepairInfo.push_back(std::make_shared<game::CureRepairInfoVo>(
            type, wounded[type], static_cast<uint32_t>(recovering[type])));
    connection.send(
        PeerRequest::reply(CURE_REPAIR_INFO, action, 0).raw(game::FieldsWrite::bytesOf(vo)).bytes());
}

void PeerTroops::pushTroops(PeerConnection& connection) {
    game::ArmyInfoReceiveVo vo;
    for (auto [type, number] : troops) vo.stArmyInfo.emplace_back(type, number);
    connection.send(PeerRequest::reply(ARMY_INFO, PUSH, 0).raw(game::FieldsWrite::bytesOf(vo)).bytes());
}

void PeerTroops::barracksSampleCity(PeerCity& city) {
    if (std::none_of(city.buildings.begin(), city.buildings.end(),
                     [](const PeerBuilding& b) { return b.type == BARRACKS; }))
        city.buildings.push_back({.id = 1004, .type = BARRACKS, .level = 1, .index = BARRACKS_SLOT});
}

void PeerTroops::giveSampleAccount() {
    troops = {{1, 400}, {2, 300}, {3, 200}};
    marchCapacity = SAMPLE_MARCH_CAPACITY;
}

uint32_t PeerTroops::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

void PeerTroops::answerArmy(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const std::vector<Entry> entries = readEntries(body, false);
    PeerRequest::requireLogin(connection);
    if (entries.size() != 1) throw WireError("a troop request carries one entry");
    const Entry& e = entries.front();
    uint16_t result = 0;
    // Wall units train one order at a time, as the wall's job.
    const bool wallJobs = _jobs && isWall(e.type);
    // Troops train as jobs too, up to `troopQueues` at once.
    const bool troopJobs = _jobs && !isWall(e.type);
    uint32_t timedSubType = 0;
    // Comes before the action is looked at, so a count of 0 or less gets this result even with an
    // unknown action.
    if (e.number <= 0) {
        result = NOT_ENOUGH;
    } else if ((action == TRAIN || action == TRAIN_NOW) && wallJobs &&
               _jobs->findJob(ARMY_JOB, WALL_TRAINING_SUB)) {
        result = BUSY;
    } else if (action == TRAIN && troopJobs && _troopJobs >= troopQueues) {
        result = BUSY;
    } else if (action == TRAIN || action == TRAIN_NOW) {
        const uint32_t units = static_cast<uint32_t>(e.number);
        const PeerRules::Troop* row = rules->troop(e.type);
        PeerRules::Cost cost;
        bool lacking = false;
        if (row) {
            for (const auto& [code, value] : row->cost) {
                // Multiplied in 64 bits: 3000000 a unit for 2000 units is 6000000000, more than 32
                // bits hold. The full product is compared with the amount held, and the capped
                // value is used only for the spending.
                const uint64_t whole = uint64_t{value} * units;
                lacking = lacking || whole > _state.amount(code);
                cost.emplace_back(code, static_cast<uint32_t>(std::min<uint64_t>(whole, UINT32_MAX)));
            }
        }
        uint64_t gold = 0;
        if (action == TRAIN_NOW) {
            std::optional<uint64_t> price;
            if (_priceShop && row)
                price = _priceShop->timePrice(*rules,
                                              PeerRules::trainingSeconds(row->seconds, units, trainSpeedAdd));
            // The flat price stands in when no shop is set, the type has no row or the shop gives
            // no price: 50 units at 2 gold cost 100.
            gold = price.value_or(uint64_t{goldPerTroop} * units);
        }
        // The order matters: resources and gold are both compared with what is held before the
        // first spend, so a shortage of gold is found while the resources are still untouched. A
        // timed order reaches the gold spend with 0.
        if (!row)
            result = NO_TYPE;
        else if (lacking)
            result = NO_RESOURCES;
        else if (gold > _state.amount(PeerPlayerState::GOLD))
            result = NO_GOLD;
        else if (!_state.spend(connection, cost, now()) ||
                 !_state.spend(connection, PeerPlayerState::GOLD, static_cast<uint32_t>(gold), now()))
            result = NO_GOLD;
        else if (action == TRAIN && (wallJobs || troopJobs))
            timedSubType = wallJobs ? WALL_TRAINING_SUB : TROOP_TRAINING_SUB;
        else
            troops[e.type] += e.number;
    } else if (action == DISBAND) {
        auto held = troops.find(e.type);
        if (held == troops.end())
            result = NO_TROOPS;
        else if (held->second < e.number)
            result = NOT_ENOUGH;
        else
            held->second -= e.number;
    } else {
        result = NOT_SUPPORTED;
    }
    FrameWriter reply = PeerRequest::reply(ARMY_INFO, action, result);
    // Same layout as a request's entry list: a count of 1, the type and the number now held. For a
    // timed order that number does not yet include the units in training.
    if (result == 0) reply.u32(1).u32(e.type).u32(static_cast<uint32_t>(troops[e.type]));
    connection.send(reply.bytes());
    // The job is added after the answer, and the queue counter goes up here to match the decrease
    // in endTraining.
    if (timedSubType != 0) {
        if (timedSubType == TROOP_TRAINING_SUB) ++_troopJobs;
        PeerFrames::Queue job;
        job.type = ARMY_JOB;
        job.subType = timedSubType;
        job.data1 = e.type;
        job.data2 = static_cast<uint32_t>(e.number);
        const PeerRules::Troop* row = rules->troop(e.type);
        _jobs->addJob(connection, job,
                      PeerRules::trainingSeconds(row ? row->seconds : 0, job.data2, trainSpeedAdd));
    }
}

// Works in two passes: the first over the entries only checks them and sums costs and time, the
// second moves the units. Payment lies between them, so a bad entry late in the list refuses the
// whole request with the maps unchanged.
void PeerTroops::answerHospital(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const std::vector<Entry> entries = readEntries(body, true);
    PeerRequest::requireLogin(connection);
    const bool walls = action == REPAIR || action == REPAIR_NOW || action == DESTROY;
    uint16_t result = 0;
    int32_t recoveryAsked = 0;
    uint32_t recoverySeconds = 0;
    if (action == LIST) {
        if (!entries.empty()) throw WireError("the hospital query carries no entries");
    } else if (action < TREAT || action > DESTROY) {
        result = NOT_SUPPORTED;
    } else {
        uint32_t cost = 0;
        int32_t asked = 0;
        // A timed heal or repair takes the rows' resources, as the plan promises them.
        PeerRules::Cost resources;
        uint64_t seconds = 0;
        for (const Entry& e : entries) {
            auto held = wounded.find(e.type);
            // The client lists every row of its plan, a row left at 0 too.
            if (e.number == 0 &&
                (action == TREAT || action == TREAT_NOW || action == REPAIR || action == REPAIR_NOW))
                continue;
            // The first entry that fails decides the result. Rows at 0 were passed over above only
            // for healing and repairing; when destroying, a 0 ends up as NOT_ENOUGH.
            if (isWall(e.type) != walls)
                result = WRONG_KIND;
            else if (held == wounded.end())
                result = NO_TROOPS;
            else if (e.number <= 0 || held->second < e.number)
                result = NOT_ENOUGH;
            if (result != 0) break;
            asked += e.number;
            cost += goldPerTroop * static_cast<uint32_t>(e.number);
            const uint32_t units = static_cast<uint32_t>(e.number);
            if (const PeerRules::Troop* row = rules->troop(e.type)) {
                for (const auto& [code, value] : row->treatCost) {
                    const uint64_t whole = uint64_t{value} * units;
                    auto same = std::find_if(resources.begin(), resources.end(),
                                             [code = code](const auto& r) { return r.first == code; });
                    // Costs are merged by code, so two rows asking 50 of the same resource become
                    // one entry of 100.
                    if (same == resources.end()) same = resources.insert(resources.end(), {code, 0});
                    same->second =
                        static_cast<uint32_t>(std::min<uint64_t>(same->second + whole, UINT32_MAX));
                }
                seconds +=
                    PeerRules::treatSeconds(row->treatSeconds, units, walls ? repairSpeedAdd : treatSpeedAdd);
            } else {
                // A type without a row adds time but no resources: 10 units at 30 seconds add 300.
                seconds += uint64_t{secondsPerUnit} * units;
            }
        }
        // Covers an empty request as well as one whose rows were all passed over.
        if (result == 0 && asked == 0) result = NOT_ENOUGH;
        const bool instant = action == TREAT_NOW || action == REPAIR_NOW;
        const bool timed = action == TREAT || action == REPAIR;
        // Tested before the spending below, so a busy side costs nothing. Hospital and walls use
        // different sub-types and do not block each other.
        if (result == 0 && timed && _jobs && _jobs->findJob(RECOVERY_JOB, walls ? WALL_SUB : HOSPITAL_SUB))
            result = BUSY;
        // Stays 0 for the other forms, which is what keeps them from starting a job further down.
        recoveryAsked = timed ? asked : 0;
        recoverySeconds = static_cast<uint32_t>(std::min<uint64_t>(seconds, UINT32_MAX));
        if (result == 0 && instant && !_state.spend(connection, PeerPlayerState::GOLD, cost, now()))
            result = NO_GOLD;
        // Taken whether or not jobs are in use; only the waiting depends on `_jobs`.
        if (result == 0 && timed && !_state.spend(connection, resources, now())) result = NO_RESOURCES;
    }
    if (result != 0) {
        connection.send(PeerRequest::reply(CURE_REPAIR_INFO, action, result).bytes());
        return;
    }
    // The entries the answer names: every one for the list, else those the request changed.
    std::vector<uint32_t> named;
    if (action == LIST) {
        for (const auto& [type, number] : wounded) named.push_back(type);
    }
    for (const Entry& e : entries) {
        if (e.number == 0) continue;
        named.push_back(e.type);
        int32_t& waiting = wounded[e.type];
        // Timed forms move units between the maps: with 100 wounded, healing 30 leaves 70 waiting
        // and 30 recovering. The instant forms hand them to the troops, and the remaining actions
        // just remove them.
        if (action == TREAT || action == REPAIR) {
            waiting -= e.number;
            recovering[e.type] += e.number;
        } else {
            waiting -= e.number;
            if (action == TREAT_NOW || action == REPAIR_NOW) troops[e.type] += e.number;
        }
    }
    sendEntries(connection, action, named);
    if (_jobs && recoveryAsked > 0) {
        PeerFrames::Queue job;
        job.type = RECOVERY_JOB;
        job.subType = walls ? WALL_SUB : HOSPITAL_SUB;
        // One job covers the whole request, with the units of its types added together; which
        // types they were is known only from `recovering`.
        job.data1 = static_cast<uint32_t>(recoveryAsked);
        _jobs->addJob(connection, job, recoverySeconds);
    }
    // Pruned after the answer, because that may name a type that has just reached 0 and building
    // it would put the entry back. Types still in recovery keep their entry, so endRecovery can
    // list them.
    for (auto it = wounded.begin(); it != wounded.end();)
        it = it->second == 0 && recovering[it->first] == 0 ? wounded.erase(it) : std::next(it);
}

}  // namespace testpeer
