#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testpeer {

class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's timed activities, installed as handlers of a peer: the
// schedules (5013), the detail of one activity (5217, sent on the scheme
// query) and the rankings (5218): a past period by its end time (0 the
// latest; a period before the first has begin time 0), the alliance
// members in pages (end flag 1 on the last) and a winner's prize (its items
// follow as a small-item message, 5009 action 2). A scheme query of an
// unknown activity is refused with `NO_ACTIVITY`.
class PeerActivities {
public:
    static constexpr uint16_t NO_ACTIVITY = 1;
    static constexpr uint16_t NOT_SUPPORTED = 9;

    struct Schedule {
        uint32_t type = 0, prepareTime = 0, startTime = 0, endTime = 0;
    };
    struct Detail {
        uint64_t reached = 0;
        std::array<uint16_t, 5> taskTypes{}, rates{};
        std::array<uint32_t, 5> stagePoints{}, stageAwards{};
        uint32_t firstPrize = 0;
    };
    struct Line {
        uint64_t player = 0;
        uint32_t serverGroup = 1, rank = 0;
        uint64_t prize = 0, points = 0;
        std::string initials, name;
    };
    struct Period {
        uint32_t beginTime = 0, endTime = 0, ownPlace = 0;
        std::vector<Line> lines;
    };

    explicit PeerActivities(TestPeer& peer);
    PeerActivities(const PeerActivities&) = delete;
    PeerActivities& operator=(const PeerActivities&) = delete;

    std::vector<Schedule> schedules;
    std::map<uint32_t, Detail> details;
    // The periods of each activity type, the latest first.
    std::map<uint32_t, std::vector<Period>> periods;
    std::map<uint32_t, std::vector<Line>> members;
    size_t membersPerPage = 2;
    // A prize's items as the small-item text names them.
    std::map<uint64_t, std::string> prizes;

    // The server's announcements on its clock, sent to the latest game
    // connection: a start (5013 action 1) for each window whose start second
    // has passed since the last step, an end (action 2) for each whose end
    // has; the first step only takes note of the time. Returns the pushes sent.
    size_t stepClock();
    // The sample account's contests beside the running ones it has: one coming, one being
    // prepared, one over and two later ones, each with its detail, and past runs of the siege
    // contest (1003) with their winners and prizes.
    void giveSampleAccount(uint32_t nowSeconds);
    // The alliance top three of an activity, sent unasked (5218 action 3).
    bool pushTopThree(uint32_t type, const std::vector<Line>& lines);

    // Pushes of the server: schedules starting or over (5013), a ranking (5218).
    static std::vector<uint8_t> scheduleFrame(uint16_t action, const std::vector<Schedule>& list);
    static std::vector<uint8_t> rankFrame(uint16_t action, uint32_t type, const Period& period,
                                          uint16_t endFlag = 0, uint64_t param = 0);

private:
    void answerSchedule(PeerConnection& connection, const ReceivedFrame& frame);
    void answerRank(PeerConnection& connection, const ReceivedFrame& frame);

    TestPeer& _peer;
    std::optional<uint32_t> _lastStep;
};

}  // namespace testpeer
