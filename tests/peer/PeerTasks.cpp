/*
 * Plays the server side of a player's tasks for a test peer: it lists them, starts them, ends them
 * and pays their awards. A task moves from ready to running on a start request, to complete
 * through completeTask, and out of the list on a claim, after which only its configuration id is
 * kept. Requests are answered before the resulting change is pushed. The frame builders are static
 * and use only their arguments, so a list answer can also be built without an instance.
 */
#include "peer/PeerTasks.h"

#include <algorithm>
#include <memory>

#include "game/module/task/net/Task.h"
#include "game/module/task/net/TaskCom.h"
#include "game/net/core/FieldsWrite.h"

#include "peer/PeerBuildings.h"
#include "peer/PeerFrames.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t SYN_COM_TASK = 5229;
// 5012 actions and the kinds of a change push.
constexpr uint16_t LIST = 1, GET_AWARD = 2, START = 3, CHANGE = 4, LIST_HEAD = 6, LIST_DATA = 7, LIST_END = 8;
// Sent as the first parameter of a change push, to tell whether the task in it is removed or has a
// new status.
constexpr uint32_t CHANGE_DELETE = 1, CHANGE_STATE = 2;
constexpr uint16_t READY = 1, RUNNING = 2, COMPLETE = 3, AWARD_TAKEN = 4;

}  // namespace

PeerTasks::PeerTasks(TestPeer& peer) : _peer(peer) {
    peer.setHandler(Role::Game, TASK,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerTasks(c, f); });
}

// The constructor installs a handler that holds a bare pointer; the one set here takes its place
// and shares ownership, which keeps the empty task object alive after this method returns.
void PeerTasks::answerNoTasks(TestPeer& peer) {
    auto none = std::make_shared<PeerTasks>(peer);
    peer.setHandler(Role::Game, TASK,
                    [none](PeerConnection& c, const ReceivedFrame& f) { none->answerTasks(c, f); });
}

// The pointer leads into `tasks` and is invalid once an element is added or erased.
PeerTasks::Task* PeerTasks::task(uint64_t id) {
    auto found = std::find_if(tasks.begin(), tasks.end(), [&](const Task& t) { return t.id == id; });
    return found == tasks.end() ? nullptr : &*found;
}

std::vector<uint8_t> PeerTasks::tasksFrame(uint16_t action, uint16_t result, const std::vector<Task>& list,
                                           uint32_t param1, uint32_t param2, uint32_t param3,
                                           uint32_t param4) {
    game::TaskReceiveVo reply;
    reply.nParam1 = param1;
    reply.nParam2 = param2;
    reply.nParam3 = param3;
    reply.nParam4 = param4;
    for (const Task& t : list) {
        game::TaskVo& entry = reply.taskData.emplace_back();
        // Only the id, configuration id, status and total time are sent; a task's award stays on
        // the server side.
        entry.idTask = game::UInt64::fromValue(t.id);
        entry.idConfigTask = t.configId;
        entry.nStatus = t.status;
        entry.nTotalTime = t.totalTime;
    }
    return PeerRequest::reply(TASK, action, result).raw(game::FieldsWrite::bytesOf(reply)).bytes();
}

std::vector<uint8_t> PeerTasks::completedFrame(const std::vector<uint16_t>& configIds) {
    game::TaskComReceiveVo sync;
    sync.sNum = static_cast<uint32_t>(configIds.size());
    sync.sEndFlag = 1;
    sync.sConfigID.assign(configIds.begin(), configIds.end());
    return FrameWriter(SYN_COM_TASK).raw(game::FieldsWrite::bytesOf(sync)).bytes();
}

void PeerTasks::sendTasks(PeerConnection& connection, uint16_t action, uint16_t result,
                          const std::vector<Task>& list, uint32_t param1, uint32_t param2, uint32_t param3,
                          uint32_t param4) {
    connection.send(tasksFrame(action, result, list, param1, param2, param3, param4));
}

std::vector<std::vector<uint8_t>> PeerTasks::listAnswer(const std::vector<Task>& tasks,
                                                        const std::vector<uint16_t>& completedBefore,
                                                        uint32_t dayRefresh, uint32_t allianceRefresh,
                                                        uint32_t vipRefresh, size_t tasksPerPage) {
    std::vector<std::vector<uint8_t>> answer;
    answer.push_back(tasksFrame(LIST, 0, {}));
    answer.push_back(tasksFrame(LIST_HEAD, 0, {}, dayRefresh, allianceRefresh, vipRefresh, 0));
    // At least 1, or the loop would not end. The seven sample tasks at 2 per page make pages of 2,
    // 2, 2 and 1, so the whole answer has eight frames; without tasks it has four.
    const size_t perPage = std::max<size_t>(tasksPerPage, 1);
    for (size_t first = 0; first < tasks.size(); first += perPage) {
        const auto begin = tasks.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = tasks.begin() + static_cast<std::ptrdiff_t>(std::min(first + perPage, tasks.size()));
        answer.push_back(tasksFrame(LIST_DATA, 0, {begin, end}));
    }
    answer.push_back(tasksFrame(LIST_END, 0, {}));
    // The completed tasks, which the client's recommendation skips.
    std::vector<uint16_t> completed = completedBefore;
    // Added to the ids of tasks already gone from the list. The sample account sends 1001 from
    // before, then 1004, 1006 and 2002.
    for (const Task& t : tasks)
        if (t.status == COMPLETE || t.status == AWARD_TAKEN) completed.push_back(t.configId);
    answer.push_back(completedFrame(completed));
    return answer;
}

void PeerTasks::answerTasks(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    // The body is checked strictly: four zero parameters, the task id, then two zero counts. A
    // deviation throws before anything is answered or changed.
    for (int i = 0; i < 4; ++i)
        if (body.u32() != 0) throw WireError("a task request's parameters must be 0");
    const uint64_t id = body.u64();
    if (body.u32() != 0 || body.u32() != 0) throw WireError("a task request carries no tasks");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    if (action == LIST) {
        for (const std::vector<uint8_t>& answer :
             listAnswer(tasks, completedBefore, dayRefresh, allianceRefresh, vipRefresh, tasksPerPage))
            connection.send(answer);
        return;
    }
    Task* held = task(id);
    uint16_t result = 0;
    // The order matters: an unsupported action is refused whatever the id, and the status is read
    // only once the task is known to exist. A start needs a ready task, a claim a complete one.
    if (action != GET_AWARD && action != START)
        result = NOT_SUPPORTED;
    else if (!held)
        result = NO_SUCH;
    else if (held->status != (action == START ? READY : COMPLETE))
        result = NOT_READY;
    // Sent for refusals too, and before any change push, so the client gets the answer to its
    // request first.
    sendTasks(connection, action, result, {});
    if (result != 0) return;
    if (action == START) {
        held->status = RUNNING;
        sendTasks(connection, CHANGE, 0, {*held}, CHANGE_STATE);
        // Without jobs the task stays running until completeTask is called for it.
        if (_jobs) {
            PeerFrames::Queue job;
            job.type = TASK_JOB;
            // The task's id travels as the job's target, by which the job ender set in runJobs
            // finds the task again.
            job.targetId = held->id;
            _jobs->addJob(connection, job, held->totalTime);
        }
        return;
    }
    // Copied because the erase below destroys the element that `held` points to, while the push
    // and the award still need its data.
    Task taken = *held;
    taken.status = AWARD_TAKEN;
    tasks.erase(std::find_if(tasks.begin(), tasks.end(), [&](const Task& t) { return t.id == id; }));
    // Keeps the task among the completed ones in later list answers, now that it has left `tasks`.
    completedBefore.push_back(taken.configId);
    sendTasks(connection, CHANGE, 0, {taken}, CHANGE_DELETE);
    // The claim is already done at this point: without a receiver the task is still removed, but
    // nothing is credited.
    if (!awardsTo) return;
    const auto now = static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
    PeerRules::Cost resources;
    std::vector<std::pair<uint32_t, std::pair<uint32_t, uint32_t>>> items;
    // The rules' row wins over the task's own award, which is used only when there are no rules or
    // they have no award for this configuration id. The two are not added together.
    if (!rules || !rules->taskAward(taken.configId, resources, items)) {
        PeerAwards::give(*awardsTo, connection, taken.award, now);
        return;
    }
    std::vector<PeerAwards::Amount> amounts;
    for (const auto& [code, value] : resources) amounts.push_back({code, value});
    PeerAwards::give(*awardsTo, connection, amounts, now);
    std::vector<PeerAwards::Item> given;
    // The pair's two values are passed on in their order after the item type.
    for (const auto& [type, entry] : items) given.push_back({type, entry.first, entry.second});
    PeerAwards::give(*awardsTo, bag, connection, given, now);
}

// Does not look at the present status, so the caller must choose a task that may end. An unknown
// id throws, as that is a mistake in the test and not a client's request.
void PeerTasks::completeTask(PeerConnection& connection, uint64_t id) {
    Task* held = task(id);
    if (!held) throw WireError("no task to complete");
    held->status = COMPLETE;
    sendTasks(connection, CHANGE, 0, {*held}, CHANGE_STATE);
    connection.send(completedFrame({held->configId}));
}

// Must be called before a task is started, since a start adds its job at once or not at all. Both
// objects keep a pointer to the other, so they must live as long as jobs can end.
void PeerTasks::runJobs(PeerBuildings& jobs) {
    _jobs = &jobs;
    jobs.setJobEnder(TASK_JOB, [this](PeerConnection& c, const PeerFrames::Queue& job, bool finished) {
        // The task may have gone from the list while its job ran, and completeTask would throw for
        // it. A job that ends unfinished changes no task here.
        if (finished && task(job.targetId)) completeTask(c, job.targetId);
    });
}

// A row gives id, configuration id, status and total time in seconds, then the award as pairs of
// code and amount; a row without pairs has an empty award.
std::vector<PeerTasks::Task> PeerTasks::sampleTasks() {
    // Main tasks of the sample's table waiting to be claimed; daily tasks
    // ready, complete and ready again; an alliance and a VIP task ready.
    // Their awards as the sample's table gives them: coins, food, wood, food and coins (102 to 106
    // are coins, stone, wood, food and ore).
    return {{901, 1004, COMPLETE, 0, {{102, 200}}},
            {902, 1006, COMPLETE, 0, {{105, 200}}},
            {911, 2001, READY, 600},
            {912, 2002, COMPLETE, 1800, {{104, 400}}},
            {913, 2003, READY, 3600, {{105, 400}}},
            {921, 3001, READY, 3600},
            {931, 4001, READY, 3600, {{102, 100}}}};
}

std::vector<uint16_t> PeerTasks::sampleCompletedBefore() {
    // The academy stands: building it (main task 1001) was done long ago.
    return {1001};
}

// Replaces the whole list and pushes nothing, so a client sees it only with its next list request.
// The refresh times are absolute: with a clock of 1000000 the daily one is 1021600.
void PeerTasks::giveSampleAccount(uint32_t nowSeconds) {
    tasks = sampleTasks();
    completedBefore = sampleCompletedBefore();
    dayRefresh = nowSeconds + 6 * 3600;
    allianceRefresh = nowSeconds + 20 * 3600;
    vipRefresh = nowSeconds + 30 * 3600;
}

}  // namespace testpeer
