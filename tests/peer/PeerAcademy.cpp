/*
 * Plays the server's side of the academy: one request returns all research states, the other
 * starts a study or completes a level for gold. `techs` holds level and status for each research,
 * and the level is raised as soon as a study starts, so a running entry already shows the level it
 * is heading for. Once runJobs has been called, a study is also a queue in PeerBuildings, whose
 * end comes back here to settle the entry. Without it, a study runs until finishResearch.
 */
#include "peer/PeerAcademy.h"

#include <algorithm>

#include "game/module/academy/net/TechInfo.h"
#include "game/net/core/FieldsWrite.h"

#include "peer/PeerBuildings.h"
#include "peer/PeerOptions.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t TECH_INFO = 5093, TECH_OPERATE = 5094;
constexpr uint16_t INFO_SYN = 1, INFO_UPDATE = 2;
constexpr uint16_t STUDY = 1, STUDY_NOW = 2;
constexpr uint32_t RESEARCH_JOB = 2, STUDY_SUB = 21;

}  // namespace

// The handlers capture `this`, so this object must live as long as the peer may call them.
PeerAcademy::PeerAcademy(TestPeer& peer, PeerPlayerState& state) : _peer(peer), _state(state) {
    peer.setHandler(Role::Game, TECH_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerInfo(c, f); });
    peer.setHandler(Role::Game, TECH_OPERATE,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerOperate(c, f); });
}

uint32_t PeerAcademy::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

void PeerAcademy::academySampleCity(PeerCity& city) {
    // A city that already has an academy is left alone, so a repeated call adds no second one.
    if (std::none_of(city.buildings.begin(), city.buildings.end(),
                     [](const PeerBuilding& b) { return b.type == ACADEMY; }))
        city.buildings.push_back({.id = 1006, .type = ACADEMY, .level = 3, .index = ACADEMY_SLOT});
}

// Keeps only a pointer, so `jobs` must outlive its use here. The registered function runs when a
// research job ends, whether completed or broken off.
void PeerAcademy::runJobs(PeerBuildings& jobs) {
    _jobs = &jobs;
    jobs.setJobEnder(RESEARCH_JOB, [this](PeerConnection& c, const PeerFrames::Queue& job, bool finished) {
        Tech& tech = techs[job.data1];
        tech.status = 0;
        if (!finished) {
            // The level was raised at the start, so completion only clears the status, while
            // breaking off puts back the old level kept in data2.
            tech.level = job.data2;
            // The level paid for is one above the old one: with data2 at 2, half the cost of level
            // 3 is given back.
            if (const PeerRules::ResearchLevel* row = rules->researchLevel(job.data1, job.data2 + 1)) {
                PeerRules::Cost half;
                for (const auto& [type, value] : row->cost) half.emplace_back(type, value / 2);
                _state.gain(c, half, now());
            }
        }
        push(c, INFO_UPDATE, 0, {{job.data1, tech}});
    });
}

void PeerAcademy::push(PeerConnection& connection, uint16_t action, uint16_t flag,
                       const std::map<uint32_t, Tech>& list) {
    game::TechInfoReceiveVo reply;
    for (const auto& [id, tech] : list) reply.techList.push_back({id, tech.level, tech.status});
    connection.send(
        PeerRequest::reply(TECH_INFO, action, flag).raw(game::FieldsWrite::bytesOf(reply)).bytes());
}

void PeerAcademy::answerInfo(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    // The body must end here; this is checked before the login and before any answer.
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    if (action != INFO_SYN) throw WireError("the client asks for the research states only");
    push(connection, INFO_SYN, 1, techs);
}

void PeerAcademy::answerOperate(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t id = body.u32();
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // One study at a time for the whole academy, so any running entry counts, not just the one
    // asked for.
    const bool running =
        std::any_of(techs.begin(), techs.end(), [](const auto& t) { return t.second.status != 0; });
    // Looked up, not inserted: a refused request leaves no record behind.
    const auto held = techs.find(id);
    const Tech current = held == techs.end() ? Tech{} : held->second;
    // A copy, so `techs` stays untouched until the request is accepted. An idle research at level
    // 2 gives 3 here, and an unknown one goes one above its default.
    Tech next = current;
    next.level += 1;
    const PeerRules::ResearchLevel* row = rules->researchLevel(id, next.level);
    uint16_t result = 0;
    if (action == STUDY) {
        // Paying comes last, so a request refused for another reason costs nothing, and `row` is
        // known to exist before its cost is read.
        if (running)
            result = BUSY;
        else if (!row)
            result = NO_LEVEL;
        else if (!_state.spend(connection, row->cost, now()))
            result = NO_RESOURCES;
        next.status = 1;
    } else if (action == STUDY_NOW) {
        // Gold may complete the study that is running, but not start another beside it. The
        // running entry already carries its target level, so it is taken as it stands; heading for
        // 3 thus costs the same as going from an idle 2 to 3.
        if (running && current.status == 0)
            result = BUSY;
        else if (current.status != 0)
            next = Tech{current.level, 0};  // the running level, finished
        if (result == 0 && !_state.spend(connection, PeerPlayerState::GOLD, goldPerLevel * next.level, now()))
            result = NO_GOLD;
        next.status = 0;
    } else {
        result = NOT_SUPPORTED;
    }
    // The answer goes out before any push of the new state; a refusal ends with it and changes no
    // entry.
    connection.send(PeerRequest::reply(TECH_OPERATE, action, result).bytes());
    if (result != 0) return;
    const PeerFrames::Queue* job = _jobs ? _jobs->findJob(RESEARCH_JOB) : nullptr;
    // A running study has to end through its queue. The ender registered in runJobs clears the
    // status and pushes, so doing it here as well would send the update twice.
    if (action == STUDY_NOW && job && job->data1 == id) {
        _jobs->finishJob(connection, job->id);  // its end pushes the level reached
        return;
    }
    techs[id] = next;
    push(connection, INFO_UPDATE, 0, {{id, next}});
    if (action == STUDY && _jobs) {
        PeerFrames::Queue study;
        study.type = RESEARCH_JOB;
        study.subType = STUDY_SUB;
        study.targetId = id;
        study.data1 = id;
        // The level before the study, which the ender restores if the job is broken off.
        study.data2 = current.level;
        // A set secondsPerLevel overrides the rules: 10 for level 3 gives 30 seconds. `row` is not
        // null here, because a STUDY without one was refused above.
        const uint32_t seconds = secondsPerLevel ? *secondsPerLevel * next.level
                                                 : PeerRules::researchSeconds(row->seconds, speedAdd);
        _jobs->addJob(connection, study, seconds);
    }
}

void PeerAcademy::clear(PeerBuildings& jobs) {
    techs.clear();
    // The queues are erased directly, not ended, so no ender runs and nothing is given back or
    // pushed.
    std::erase_if(jobs.queues, [](const PeerFrames::Queue& q) { return q.type == RESEARCH_JOB; });
}

void PeerAcademy::finishResearch(PeerConnection& connection) {
    if (_jobs) {
        // The job is looked up afresh each round, because ending one changes the queues; the loop
        // relies on finishJob taking the job out.
        while (const PeerFrames::Queue* job = _jobs->findJob(RESEARCH_JOB))
            _jobs->finishJob(connection, job->id);
        return;
    }
    // Without queues, clearing the status is enough, as the level was raised at the start. Each
    // research that was running gets a push of its own.
    for (auto& [id, tech] : techs) {
        if (tech.status == 0) continue;
        tech.status = 0;
        push(connection, INFO_UPDATE, 0, {{id, tech}});
    }
}

}  // namespace testpeer
