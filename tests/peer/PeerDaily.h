#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testpeer {

class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's daily round, installed as handlers of a peer: the tasks
// (5012, with the completed-task sync 5229), the daily sign-in (5014) and
// the day's activity points (5028). The task list is answered with a head
// (action 6) carrying the refresh times, pages of records (7) and an end
// (8); starts and claims are answered and their changes pushed (action 4).
// A refused request is answered with its action and one of the result
// codes below and changes nothing.
class PeerDaily {
public:
    static constexpr uint16_t NO_SUCH = 1;  // no task, entry or reward of that id
    static constexpr uint16_t NOT_READY =
        4;                                  // a task not ready to start, not complete, an entry not claimable
    static constexpr uint16_t CLAIMED = 5;  // claimed already
    static constexpr uint16_t NOT_REACHED = 6;    // too few points
    static constexpr uint16_t NOT_SUPPORTED = 9;  // an action only the server sends

    struct Task {
        uint64_t id = 0;
        uint16_t configId = 0, status = 0;  // 1 ready, 2 running, 3 complete, 4 award taken
        uint32_t totalTime = 0;
    };
    struct SignIn {
        uint16_t type = 0, state = 0;  // type 1 cycle, 2 milestone; state 2 claimable, 3 claimed
        uint32_t dayCount = 0;
    };
    struct Progress {
        uint32_t type = 0, count = 0, param = 0;
    };

    explicit PeerDaily(TestPeer& peer);
    PeerDaily(const PeerDaily&) = delete;
    PeerDaily& operator=(const PeerDaily&) = delete;

    std::vector<Task> tasks;
    size_t tasksPerPage = 2;
    uint32_t dayRefresh = 0, allianceRefresh = 0, vipRefresh = 0;

    uint32_t totalDays = 0;
    std::vector<SignIn> signIns;

    uint32_t points = 0;
    uint32_t claimedRewards = 0;  // bit n-1 for reward n
    uint32_t resetTime = 0;
    // The points each reward needs, reward 1 first.
    std::vector<uint32_t> rewardPoints;
    std::vector<Progress> progress;

    // The server's end of a running task: complete, pushed, and its
    // configuration id sent as completed (5229).
    void completeTask(PeerConnection& connection, uint64_t id);

private:
    void answerTasks(PeerConnection& connection, const ReceivedFrame& frame);
    void answerSignIn(PeerConnection& connection, const ReceivedFrame& frame);
    void answerLiveness(PeerConnection& connection, const ReceivedFrame& frame);
    void sendTasks(PeerConnection& connection, uint16_t action, uint16_t result,
                   const std::vector<Task>& list, uint32_t param1 = 0, uint32_t param2 = 0,
                   uint32_t param3 = 0, uint32_t param4 = 0);
    Task* task(uint64_t id);

    TestPeer& _peer;
};

}  // namespace testpeer
