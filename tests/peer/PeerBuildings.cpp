/*
 * Plays the server's side of building work and of the timed job queue that it shares with other
 * kinds of jobs. A build request is checked, paid for and either done at once or turned into a job
 * by startJob() and addJob(). Jobs end through endJob() alone, whether their time is up, they are
 * sped up, helped along or cancelled, and it is there that levels, power and refunds are settled.
 * The buildings live in the account's first city and the jobs in `queues`; pointers into either go
 * stale when the list changes. Time comes from the peer's options, and finishDue() must be called
 * for jobs to end by the clock.
 */
#include "peer/PeerBuildings.h"

#include <algorithm>

#include "peer/PeerItems.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerShop.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t GET_ALL_QUEUES = 1000, SELECT_CITY = 1002;
// The player attribute of the build speed bonus.
constexpr uint32_t BUILD_SPEED_ATTRIBUTE = 42;
// 5081 actions.
constexpr uint16_t BUILD = 2, UPGRADE = 3, DESTROY = 4, BUILD_NOW = 6, UPGRADE_NOW = 7, DESTROY_NOW = 9;
// 5082 actions.
constexpr uint16_t ALL_QUEUES = 1, ADD_QUEUE = 2, SPEED_UP = 3, UPDATE_QUEUE = 4, REMOVE_QUEUE = 5;
constexpr uint16_t CANCEL = 6, ASK_HELP = 7, USE_HELP = 8, HELP_STATUS = 9;
// Building jobs: their type, sub-types and statuses.
constexpr uint32_t BUILDING_JOB = 1;
constexpr uint32_t BUILDING_SUB = 11, UPGRADE_SUB = 12, DESTROY_SUB = 13;
// The status a building carries while its job runs; only an idle building accepts an upgrade or a
// demolition.
constexpr uint32_t IDLE = 0, BEING_BUILT = 1, BEING_UPGRADED = 2, BEING_DEMOLISHED = 3;
// Speed-up kinds.
constexpr uint32_t FREE = 1, WITH_ITEM = 2;

void requireLogin(const PeerConnection& connection) {
    if (!connection.loggedIn) throw WireError("request before the login");
}

bool hasParameters(uint16_t action) {
    return action == BUILD || action == UPGRADE || action == DESTROY || action == BUILD_NOW ||
           action == UPGRADE_NOW || action == DESTROY_NOW;
}

}  // namespace

PeerBuildings::PeerBuildings(TestPeer& peer, PeerPlayerState& state, PeerItems& items)
    : _peer(peer), _state(state), _items(items) {
    // New ids start above the highest in the account, so the account needs its city before this
    // object is built; buildings() throws without one.
    for (const auto& b : buildings()) _nextBuildingId = std::max(_nextBuildingId, b.id + 1);
    peer.setHandler(Role::Game, PeerFrames::CITY_BUILD_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerBuild(c, f); });
    peer.setHandler(Role::Game, PeerFrames::TIME_QUEUE,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerQueue(c, f); });
    // The bonus the jobs are cut by follows the city's stream, for the panels to promise the same.
    peer.setHandler(Role::Game, SELECT_CITY,
                    [this, streamCity = peer.handler(Role::Game, SELECT_CITY)](PeerConnection& c,
                                                                               const ReceivedFrame& f) {
                        if (streamCity) streamCity(c, f);
                        if (c.loggedIn && speedAdd != 0)
                            c.send(PeerFrames::userAttrs({{BUILD_SPEED_ATTRIBUTE, speedAdd}}));
                    });
    // The system message keeps its answer; the job query is followed by the jobs.
    TestPeer::Handler system = peer.handler(Role::Game, PeerFrames::SYSTEM);
    // The handler found here is wrapped, not replaced, so whatever answers the system message has
    // to be installed before this object is constructed.
    peer.setHandler(Role::Game, PeerFrames::SYSTEM,
                    [this, system](PeerConnection& c, const ReceivedFrame& f) {
                        if (system) system(c, f);
                        if (WireReader(f.body()).u16() == GET_ALL_QUEUES && c.loggedIn)
                            c.send(PeerFrames::timeQueues(ALL_QUEUES, queues));
                    });
}

std::vector<PeerBuilding>& PeerBuildings::buildings() {
    auto& cities = _peer.options().account.cities;
    if (cities.empty()) throw WireError("the account has no city");
    return cities.front().buildings;
}

// Empty plots all carry id 0, so 0 is refused here; otherwise it would find the first empty plot.
PeerBuilding* PeerBuildings::building(uint64_t id) {
    if (id == 0) return nullptr;
    auto& list = buildings();
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& b) { return b.id == id; });
    return found == list.end() ? nullptr : &*found;
}

PeerFrames::Queue* PeerBuildings::job(uint64_t id) {
    auto found = std::find_if(queues.begin(), queues.end(), [&](const auto& q) { return q.id == id; });
    return found == queues.end() ? nullptr : &*found;
}

size_t PeerBuildings::buildingJobs() const {
    return static_cast<size_t>(
        std::count_if(queues.begin(), queues.end(), [](const auto& q) { return q.type == BUILDING_JOB; }));
}

uint32_t PeerBuildings::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

void PeerBuildings::answerBuild(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    uint64_t first = 0, second = 0;
    uint32_t third = 0;
    // Only these six actions carry the two 64-bit words and the 32-bit one. For any other action
    // the trailing zeros follow at once, and the layout is still checked before NOT_SUPPORTED is
    // answered.
    if (hasParameters(action)) {
        first = body.u64();
        second = body.u64();
        third = body.u32();
    }
    if (body.u32() != 0 || body.u32() != 0) throw WireError("the trailing words must be 0");
    body.expectEnd();
    requireLogin(connection);

    uint16_t result = NOT_SUPPORTED;
    switch (action) {
        case BUILD:
        case BUILD_NOW:
            // Type and slot travel in 64-bit fields but are used as 32-bit numbers, so set high
            // bits are refused before the casts could drop them.
            if (first >> 32 || second >> 32 || third != 1)
                throw WireError("a build sends its type, slot and 1");
            result = build(connection, static_cast<uint32_t>(first), static_cast<uint32_t>(second),
                           action == BUILD_NOW);
            break;
        case UPGRADE:
        case UPGRADE_NOW:
            if (second != 0) throw WireError("an upgrade sends 0 after the building");
            result = upgrade(connection, first, third, action == UPGRADE_NOW);
            break;
        case DESTROY:
        case DESTROY_NOW:
            result = demolish(connection, first, action == DESTROY_NOW);
            break;
        default:
            break;
    }
    // The pushes of the work done have gone out by now; the reply with the result comes last.
    connection.send(PeerFrames::cityBuildReply(action, result));
}

// A set `secondsPerLevel` overrides both the table and the speed bonus: 10 at level 3 makes 30
// seconds.
uint32_t PeerBuildings::jobSeconds(uint32_t configured, uint32_t level) const {
    if (secondsPerLevel) return *secondsPerLevel * level;
    return PeerRules::buildingSeconds(configured, speedAdd);
}

// The shop's price for the time is preferred; without a shop or a price the cost is `goldPerLevel`
// times the level.
uint64_t PeerBuildings::instantGold(uint32_t seconds, uint32_t level) const {
    if (_priceShop)
        if (std::optional<uint64_t> price = _priceShop->timePrice(*rules, seconds)) return *price;
    return uint64_t{goldPerLevel} * level;
}

// Everything is checked before anything is spent, so a refusal takes nothing. Missing resources
// are reported ahead of missing gold.
uint16_t PeerBuildings::pay(PeerConnection& c, const PeerRules::BuildingLevel& row, uint64_t gold) {
    for (const auto& [type, value] : row.cost)
        if (_state.amount(type) < value) return NO_RESOURCES;
    if (gold > _state.amount(PeerPlayerState::GOLD)) return NO_GOLD;
    _state.spend(c, row.cost, now());
    _state.spend(c, PeerPlayerState::GOLD, static_cast<uint32_t>(gold), now());
    return 0;
}

uint16_t PeerBuildings::build(PeerConnection& c, uint32_t type, uint32_t index, bool instant) {
    auto& list = buildings();
    auto slot = std::find_if(list.begin(), list.end(), [&](const auto& b) { return b.index == index; });
    // A slot entry with id 0 is an empty plot left by a removed building and may be built on
    // again.
    if (slot != list.end() && slot->id != 0) return SLOT_TAKEN;
    // One timed building job may run at a time; instant work needs no place in the queue and skips
    // this check.
    if (!instant && buildingJobs() > 0) return BUSY;
    const PeerRules::BuildingLevel* row = rules->buildingLevel(type, 1);
    if (!row) return NO_LEVEL;
    // Instant work costs the resources as well as the gold. Paying is the last step that can
    // refuse, so no id is used up and no plot changed by a refused build.
    if (uint16_t refused = pay(c, *row, instant ? instantGold(jobSeconds(row->seconds, 1), 1) : 0))
        return refused;
    PeerBuilding b{_nextBuildingId++, type, 1, static_cast<uint16_t>(index), instant ? IDLE : BEING_BUILT};
    if (slot != list.end())
        *slot = b;
    else
        list.push_back(b);
    c.send(PeerFrames::buildingUpdate({b}));
    // Instant work earns its power here; a timed build earns it in endJob().
    if (instant) addPower(c, row->score);
    if (changed) changed(c);
    if (!instant) startJob(c, b, BUILDING_SUB, 1, jobSeconds(row->seconds, 1));
    return 0;
}

uint16_t PeerBuildings::upgrade(PeerConnection& c, uint64_t id, uint32_t level, bool instant) {
    PeerBuilding* b = building(id);
    if (!b) return NO_BUILDING;
    if (b->status != IDLE || (!instant && buildingJobs() > 0)) return BUSY;
    // Levels go up one by one: a building at 3 accepts 4 and refuses 5.
    if (level != b->level + 1u) return WRONG_LEVEL;
    const PeerRules::BuildingLevel* row = rules->buildingLevel(b->type, level);
    if (!row) return NO_LEVEL;
    if (uint16_t refused = pay(c, *row, instant ? instantGold(jobSeconds(row->seconds, level), level) : 0))
        return refused;
    if (instant) {
        b->level = static_cast<uint16_t>(level);
    } else {
        // The level stays as it was while the job runs; endJob() raises it from the job's `data4`.
        b->status = BEING_UPGRADED;
    }
    c.send(PeerFrames::buildingUpdate({*b}));
    if (instant) {
        addPower(c, row->score);
        if (changed) changed(c);
    }
    if (!instant) startJob(c, *b, UPGRADE_SUB, level, jobSeconds(row->seconds, level));
    return 0;
}

uint16_t PeerBuildings::demolish(PeerConnection& c, uint64_t id, bool instant) {
    PeerBuilding* b = building(id);
    if (!b) return NO_BUILDING;
    if (b->status != IDLE || (!instant && buildingJobs() > 0)) return BUSY;
    if (instant) {
        removeBuilding(c, id);
        return 0;
    }
    // The demolish button's promise: half the time of the building's level.
    const PeerRules::BuildingLevel* row = rules->buildingLevel(b->type, b->level);
    b->status = BEING_DEMOLISHED;
    c.send(PeerFrames::buildingUpdate({*b}));
    // A configured 600 seconds goes in as 300 before any speed bonus. A set `secondsPerLevel`
    // ignores the halving, and a level without a row counts as 0 seconds.
    startJob(c, *b, DESTROY_SUB, b->level, jobSeconds(row ? row->seconds / 2 : 0, b->level));
    return 0;
}

void PeerBuildings::startJob(PeerConnection& c, const PeerBuilding& b, uint32_t subType, uint32_t level,
                             uint32_t seconds) {
    PeerFrames::Queue q;
    q.targetId = b.id;
    q.type = BUILDING_JOB;
    q.subType = subType;
    q.data1 = b.type;
    q.data4 = level;
    addJob(c, q, seconds);
}

// Overwrites the id, player and times in `q`, whatever the caller put there. The returned
// reference holds only until `queues` next changes.
const PeerFrames::Queue& PeerBuildings::addJob(PeerConnection& c, PeerFrames::Queue q, uint32_t seconds) {
    q.id = _nextQueueId++;
    q.playerId = _peer.options().account.playerId;
    q.startTime = now();
    q.endTime = now() + seconds;
    queues.push_back(q);
    c.send(PeerFrames::timeQueues(ADD_QUEUE, {q}));
    return queues.back();
}

void PeerBuildings::setJobEnder(uint32_t type, JobEnder ender) {
    // endJob() settles building jobs itself and would never reach an ender for them, so
    // registering one is refused.
    if (type == BUILDING_JOB) throw WireError("building jobs end here");
    _enders[type] = std::move(ender);
}

// A `subType` of 0 matches any; of several matches the one added first is returned.
const PeerFrames::Queue* PeerBuildings::findJob(uint32_t type, uint32_t subType) const {
    auto found = std::find_if(queues.begin(), queues.end(), [&](const auto& q) {
        return q.type == type && (subType == 0 || q.subType == subType);
    });
    return found == queues.end() ? nullptr : &*found;
}

void PeerBuildings::finishJob(PeerConnection& c, uint64_t queueId) {
    endJob(c, queueId, true);
}

// The entry is not erased but turned into an empty plot that keeps its index, so build() finds the
// slot again. The power to take off is worked out before the entry is overwritten.
void PeerBuildings::removeBuilding(PeerConnection& c, uint64_t id) {
    PeerBuilding* b = building(id);
    if (!b) return;
    // A building never finished awarded nothing yet.
    const uint64_t awarded = b->status == BEING_BUILT ? 0 : rules->powerOf({*b});
    *b = PeerBuilding{0, 0, 1, b->index, IDLE};  // an empty plot
    c.send(PeerFrames::buildingDestroyed(id));
    if (awarded) addPower(c, -int64_t(awarded));
    if (changed) changed(c);
}

void PeerBuildings::addPower(PeerConnection& c, int64_t score) {
    auto& cities = _peer.options().account.cities;
    if (cities.empty() || score == 0) return;
    uint64_t& power = cities.front().score;
    // Power stops at 0: taking 80 from 50 leaves 0 and does not wrap round.
    power = score < 0 && uint64_t(-score) > power ? 0 : uint64_t(int64_t(power) + score);
    constexpr uint16_t SCORE = 2;
    // The push carries the new total, not the change.
    c.send(PeerFrames::userAttrExt(SCORE, 0, {power}));
}

void PeerBuildings::endJob(PeerConnection& c, uint64_t queueId, bool finished) {
    const PeerFrames::Queue* held = job(queueId);
    if (!held) return;
    // A copy is kept because the erase below destroys the entry, which is still needed for the
    // push and the settling.
    const PeerFrames::Queue ended = *held;
    queues.erase(std::remove_if(queues.begin(), queues.end(), [&](const auto& q) { return q.id == queueId; }),
                 queues.end());
    c.send(PeerFrames::timeQueues(REMOVE_QUEUE, {ended}));
    // The job has already left `queues` when its ender runs, so the ender may add a follow-up job
    // of the same type.
    if (ended.type != BUILDING_JOB) {
        auto ender = _enders.find(ended.type);
        if (ender != _enders.end()) ender->second(c, ended, finished);
        return;
    }
    PeerBuilding* b = building(ended.targetId);
    if (!b) return;
    // A cancelled build or upgrade gives back half the level's resources (the cancel dialog's "part").
    if (!finished && (ended.subType == BUILDING_SUB || ended.subType == UPGRADE_SUB))
        if (const PeerRules::BuildingLevel* row = rules->buildingLevel(b->type, ended.data4)) {
            // The halves are rounded down, so a cost of 101 returns 50. No gold comes back, since
            // timed jobs are not charged any.
            PeerRules::Cost half;
            for (const auto& [type, value] : row->cost) half.emplace_back(type, value / 2);
            _state.gain(c, half, now());
        }
    // A cancelled build and a finished demolition both leave an empty plot. A cancelled demolition
    // or upgrade falls through and the building turns idle at its old level.
    const bool gone =
        (ended.subType == BUILDING_SUB && !finished) || (ended.subType == DESTROY_SUB && finished);
    if (gone) {
        // The status must still be the job's own here: removeBuilding() reads it to see that a
        // cancelled build had earned no power yet.
        removeBuilding(c, b->id);
        return;
    }
    // The new level is set before the push and the power lookup below, as both read it from the
    // building.
    if (ended.subType == UPGRADE_SUB && finished) b->level = static_cast<uint16_t>(ended.data4);
    b->status = IDLE;
    c.send(PeerFrames::buildingUpdate({*b}));
    if (finished && (ended.subType == UPGRADE_SUB || ended.subType == BUILDING_SUB))
        if (const PeerRules::BuildingLevel* row = rules->buildingLevel(b->type, b->level))
            addPower(c, row->score);
    if (changed) changed(c);
}

void PeerBuildings::finishDue() {
    auto connection = _peer.latest(Role::Game);
    if (!connection || !connection->open()) return;
    // Ids are gathered first because endJob() changes `queues` and would upset the loop. A job
    // ending at 1000 with 60 seconds taken off is due from 940 on. Without an open game connection
    // nothing ends, and due jobs wait for a later call.
    std::vector<uint64_t> due;
    for (const auto& q : queues)
        if (int64_t{q.endTime} - q.speedUpTime <= int64_t{now()}) due.push_back(q.id);
    for (uint64_t id : due) endJob(*connection, id, true);
}

void PeerBuildings::answerQueue(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    for (int i = 0; i < 3; ++i)
        if (body.u32() != 0) throw WireError("the lead-in words must be 0");
    if (body.u32() != 1) throw WireError("a request carries one job record");
    const uint64_t id = body.u64();
    if (body.u64() != 0) throw WireError("the target id must be 0");
    for (int i = 0; i < 7; ++i)
        if (body.u32() != 0) throw WireError("the job's times and flags must be 0");
    // The job record's data fields carry the speed-up here: its kind, then the item's type and
    // value. All its other fields except the id must be 0.
    const uint32_t kind = body.u32();
    const uint32_t itemType = body.u32();
    const uint32_t itemValue = body.u32();
    if (body.u32() != 0) throw WireError("data 4 must be 0");
    body.expectEnd();
    requireLogin(connection);

    // The pushes tell what was done; a speed-up is also answered (the client's toast).
    uint16_t result = NOT_SUPPORTED;
    PeerFrames::Queue* held = job(id);
    if ((action == SPEED_UP || action == CANCEL || action == ASK_HELP || action == USE_HELP) && !held)
        result = NO_JOB;  // of the player's own jobs; the peer keeps no other player's
    else if (action == USE_HELP)
        result = OWN_JOB;
    else if (action == SPEED_UP)
        result = speedUp(connection, *held, kind, itemType, itemValue);
    else if (action == CANCEL)
        result = cancel(connection, *held);
    else if (action == ASK_HELP)
        result = askHelp(connection, *held);
    // A cancel or help request that succeeds gets no reply of its own; any refusal does.
    if (result != 0 || action == SPEED_UP) connection.send(PeerFrames::timeQueueReply(action, result));
}

uint16_t PeerBuildings::speedUp(PeerConnection& c, PeerFrames::Queue& job, uint32_t kind, uint32_t itemType,
                                uint32_t itemValue) {
    const uint64_t id = job.id;
    // Signed 64-bit arithmetic lets an overdue job come out negative, which then counts as free to
    // finish.
    const int64_t left = int64_t{job.endTime} - job.speedUpTime - now();
    if (kind == FREE) {
        // With 300 free seconds, a job with 300 left is finished and one with 301 is refused.
        if (left > int64_t{freeSeconds()}) return NOT_FREE_YET;
        endJob(c, id, true);
        return 0;
    }
    if (kind != WITH_ITEM) return NOT_SUPPORTED;
    // The item is settled before the job is touched, so a refusal leaves the job as it was.
    if (!_items.spendOrBuy(c, itemType, itemValue)) return NO_ITEM;
    job.speedUpTime += itemValue;  // data 1 of a speed-up item is the seconds it takes off
    // `left` dates from before the item was added to `speedUpTime`, so it is taken off once here:
    // 500 left and an item of 300 leave 200 and push an update, while an item of 600 ends the job.
    if (left - int64_t{itemValue} <= 0)
        endJob(c, id, true);
    else
        c.send(PeerFrames::timeQueues(UPDATE_QUEUE, {job}));
    return 0;
}

uint16_t PeerBuildings::askHelp(PeerConnection& c, PeerFrames::Queue& job) {
    const auto& cities = _peer.options().account.cities;
    if (cities.empty() || cities.front().allianceId == 0) return NO_ALLIANCE;
    if (job.isUseHelp != 0) return HELP_ASKED;
    // 0 means no help was asked and 1 that it was; each help given then adds one, so 3 stands for
    // two helps.
    job.isUseHelp = 1;
    c.send(PeerFrames::timeQueues(UPDATE_QUEUE, {job}));
    return 0;
}

// Returns false and changes nothing when no game connection is open, the job is gone or its owner
// has not asked for help.
bool PeerBuildings::allyHelps(uint64_t queueId, uint32_t seconds) {
    auto connection = _peer.latest(Role::Game);
    PeerFrames::Queue* held = job(queueId);
    if (!connection || !connection->open() || !held || held->isUseHelp == 0) return false;
    held->speedUpTime += seconds;
    held->isUseHelp += 1;  // counts the helps
    if (int64_t{held->endTime} - held->speedUpTime <= int64_t{now()})
        endJob(*connection, queueId, true);
    else
        connection->send(PeerFrames::timeQueues(HELP_STATUS, {*held}));
    return true;
}

uint16_t PeerBuildings::cancel(PeerConnection& c, const PeerFrames::Queue& job) {
    // `job` refers to an entry that endJob() erases, so it must not be used after this call.
    endJob(c, job.id, false);
    return 0;
}

}  // namespace testpeer
