#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "peer/PeerAwards.h"
#include "peer/PeerRules.h"

namespace testpeer {

class PeerBuildings;
class PeerItems;
class PeerPlayerState;
class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's tasks, installed as handlers of a peer: the task list
// (5012) is answered with a head (action 6) carrying the refresh times,
// pages of records (7) and an end (8); starts and claims are answered and
// their changes pushed (action 4); a completed task is also sent as
// completed (5229). With `runJobs` a started timed task runs as a job of
// type 3 whose target is the task, and its end completes the task. A
// refused request is answered with its action and one of the result codes
// below and changes nothing.
class PeerTasks {
public:
    static constexpr uint16_t NO_SUCH = 1;        // no task of that id
    static constexpr uint16_t NOT_READY = 4;      // a task not ready to start, or not complete
    static constexpr uint16_t NOT_SUPPORTED = 9;  // an action only the server sends
    static constexpr uint32_t TASK_JOB = 3;
    static constexpr uint16_t TASK = 5012;

    struct Task {
        uint64_t id = 0;
        uint16_t configId = 0, status = 0;  // 1 ready, 2 running, 3 complete, 4 award taken
        uint32_t totalTime = 0;
        // What its award credits once taken.
        std::vector<PeerAwards::Amount> award = {};
    };

    explicit PeerTasks(TestPeer& peer);
    PeerTasks(const PeerTasks&) = delete;
    PeerTasks& operator=(const PeerTasks&) = delete;

    std::vector<Task> tasks;
    // The configuration ids of the tasks completed before, their awards taken: pushed as
    // completed (5229) after every list, with those of the listed tasks that are complete.
    std::vector<uint16_t> completedBefore;
    // Where awards are credited (items into `bag`); none are without it. A task of the
    // configuration's table gives what its row names; another one its `award`.
    PeerPlayerState* awardsTo = nullptr;
    PeerItems* bag = nullptr;
    const PeerRules* rules = &PeerRules::sample();
    size_t tasksPerPage = 2;
    uint32_t dayRefresh = 0, allianceRefresh = 0, vipRefresh = 0;

    // Answers on `peer` as a server whose player has no tasks; the answers
    // live as long as the peer's handler.
    static void answerNoTasks(TestPeer& peer);

    // The server's end of a running task: complete, pushed, and its
    // configuration id sent as completed (5229).
    void completeTask(PeerConnection& connection, uint64_t id);
    // Started timed tasks run as jobs of `jobs` for their total time.
    void runJobs(PeerBuildings& jobs);
    // The sample account's tasks: main tasks to claim, and daily, alliance
    // and VIP tasks ready, running and complete (`nowSeconds` is the server clock).
    void giveSampleAccount(uint32_t nowSeconds);
    static std::vector<Task> sampleTasks();
    static std::vector<uint16_t> sampleCompletedBefore();
    // The frames that answer a task list (5012 action 1): the reply, the head with the refresh
    // times, the pages of records and the end, then the completed tasks (5229).
    static std::vector<std::vector<uint8_t>> listAnswer(const std::vector<Task>& tasks,
                                                        const std::vector<uint16_t>& completedBefore,
                                                        uint32_t dayRefresh, uint32_t allianceRefresh,
                                                        uint32_t vipRefresh, size_t tasksPerPage);

private:
    void answerTasks(PeerConnection& connection, const ReceivedFrame& frame);
    void sendTasks(PeerConnection& connection, uint16_t action, uint16_t result,
                   const std::vector<Task>& list, uint32_t param1 = 0, uint32_t param2 = 0,
                   uint32_t param3 = 0, uint32_t param4 = 0);
    static std::vector<uint8_t> tasksFrame(uint16_t action, uint16_t result, const std::vector<Task>& list,
                                           uint32_t param1 = 0, uint32_t param2 = 0, uint32_t param3 = 0,
                                           uint32_t param4 = 0);
    // The completed-task push (5229), its last frame.
    static std::vector<uint8_t> completedFrame(const std::vector<uint16_t>& configIds);
    Task* task(uint64_t id);

    TestPeer& _peer;
    PeerBuildings* _jobs = nullptr;
};

}  // namespace testpeer
