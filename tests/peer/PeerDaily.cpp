#include "peer/PeerDaily.h"

#include <algorithm>

#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t TASK = 5012, SYN_COM_TASK = 5229, DAY_LOGIN = 5014, LIVENESS = 5028;
// 5012 actions and the kinds of a change push.
constexpr uint16_t LIST = 1, GET_AWARD = 2, START = 3, CHANGE = 4, LIST_HEAD = 6, LIST_DATA = 7, LIST_END = 8;
constexpr uint32_t CHANGE_DELETE = 1, CHANGE_STATE = 2;
constexpr uint16_t READY = 1, RUNNING = 2, COMPLETE = 3, AWARD_TAKEN = 4;
// 5014 and 5028 actions.
constexpr uint16_t QUERY = 1, CLAIM = 2;
constexpr uint16_t CLAIMABLE = 2, SIGNED_CLAIMED = 3;

}  // namespace

PeerDaily::PeerDaily(TestPeer& peer) : _peer(peer) {
    peer.setHandler(Role::Game, TASK,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerTasks(c, f); });
    peer.setHandler(Role::Game, DAY_LOGIN,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerSignIn(c, f); });
    peer.setHandler(Role::Game, LIVENESS,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerLiveness(c, f); });
}

PeerDaily::Task* PeerDaily::task(uint64_t id) {
    auto found = std::find_if(tasks.begin(), tasks.end(), [&](const Task& t) { return t.id == id; });
    return found == tasks.end() ? nullptr : &*found;
}

void PeerDaily::sendTasks(PeerConnection& connection, uint16_t action, uint16_t result,
                          const std::vector<Task>& list, uint32_t param1, uint32_t param2, uint32_t param3,
                          uint32_t param4) {
    FrameWriter frame = PeerRequest::reply(TASK, action, result);
    frame.u32(param1).u32(param2).u32(param3).u32(param4).u64(0).u32(0).u32(
        static_cast<uint32_t>(list.size()));
    for (const Task& t : list) frame.u64(t.id).u16(t.configId).u16(t.status).u32(t.totalTime);
    connection.send(frame.bytes());
}

void PeerDaily::answerTasks(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    for (int i = 0; i < 4; ++i)
        if (body.u32() != 0) throw WireError("a task request's parameters must be 0");
    const uint64_t id = body.u64();
    if (body.u32() != 0 || body.u32() != 0) throw WireError("a task request carries no tasks");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    if (action == LIST) {
        sendTasks(connection, LIST, 0, {});
        sendTasks(connection, LIST_HEAD, 0, {}, dayRefresh, allianceRefresh, vipRefresh, 0);
        const size_t perPage = std::max<size_t>(tasksPerPage, 1);
        for (size_t first = 0; first < tasks.size(); first += perPage) {
            const auto begin = tasks.begin() + static_cast<std::ptrdiff_t>(first);
            const auto end =
                tasks.begin() + static_cast<std::ptrdiff_t>(std::min(first + perPage, tasks.size()));
            sendTasks(connection, LIST_DATA, 0, {begin, end});
        }
        sendTasks(connection, LIST_END, 0, {});
        return;
    }
    Task* held = task(id);
    uint16_t result = 0;
    if (action != GET_AWARD && action != START)
        result = NOT_SUPPORTED;
    else if (!held)
        result = NO_SUCH;
    else if (held->status != (action == START ? READY : COMPLETE))
        result = NOT_READY;
    sendTasks(connection, action, result, {});
    if (result != 0) return;
    if (action == START) {
        held->status = RUNNING;
        sendTasks(connection, CHANGE, 0, {*held}, CHANGE_STATE);
        return;
    }
    Task taken = *held;
    taken.status = AWARD_TAKEN;
    tasks.erase(std::find_if(tasks.begin(), tasks.end(), [&](const Task& t) { return t.id == id; }));
    sendTasks(connection, CHANGE, 0, {taken}, CHANGE_DELETE);
}

void PeerDaily::completeTask(PeerConnection& connection, uint64_t id) {
    Task* held = task(id);
    if (!held) throw WireError("no task to complete");
    held->status = COMPLETE;
    sendTasks(connection, CHANGE, 0, {*held}, CHANGE_STATE);
    FrameWriter sync(SYN_COM_TASK);
    sync.u16(1).u16(1).u16(held->configId);
    connection.send(sync.bytes());
}

void PeerDaily::answerSignIn(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    if (body.u32() != 0) throw WireError("the sign-in request's first word must be 0");
    const uint32_t day = body.u32();
    const uint16_t kind = body.u16();
    if (body.u16() != 0) throw WireError("the sign-in request carries no entries");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    uint16_t result = 0;
    if (action == CLAIM) {
        // The cycle's entry is the one of its kind; a milestone's is named by its day.
        auto entry = std::find_if(signIns.begin(), signIns.end(), [&](const SignIn& s) {
            return s.type == kind && (kind == 1 || s.dayCount == day);
        });
        if (entry == signIns.end())
            result = NO_SUCH;
        else if (entry->state == SIGNED_CLAIMED)
            result = CLAIMED;
        else if (entry->state != CLAIMABLE)
            result = NOT_READY;
        else
            entry->state = SIGNED_CLAIMED;
    } else if (action != QUERY) {
        result = NOT_SUPPORTED;
    }
    FrameWriter reply = PeerRequest::reply(DAY_LOGIN, action, result);
    const bool listed = action == QUERY && result == 0;
    reply.u32(totalDays)
        .u32(0)
        .u16(action == CLAIM ? kind : 0)
        .u16(listed ? static_cast<uint32_t>(signIns.size()) : 0);
    if (listed)
        for (const SignIn& s : signIns) reply.u16(s.type).u16(s.state).u32(s.dayCount).u32(0);
    connection.send(reply.bytes());
}

void PeerDaily::answerLiveness(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    if (body.u32() != 0 || body.u32() != 0) throw WireError("the liveness request's first words must be 0");
    const uint32_t index = body.u32();
    if (body.u32() != 0 || body.u16() != 0 || body.u16() != 0)
        throw WireError("the liveness request carries no records");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    uint16_t result = 0;
    if (action == CLAIM) {
        if (index == 0 || index > rewardPoints.size())
            result = NO_SUCH;
        else if (claimedRewards & (1u << (index - 1)))
            result = CLAIMED;
        else if (points < rewardPoints[index - 1])
            result = NOT_REACHED;
        else
            claimedRewards |= 1u << (index - 1);
    } else if (action != QUERY) {
        result = NOT_SUPPORTED;
    }
    FrameWriter reply = PeerRequest::reply(LIVENESS, action, result);
    if (result == 0) {
        reply.u32(points).u32(claimedRewards).u32(action == QUERY ? resetTime : 0).u32(0).u16(0);
        reply.u16(static_cast<uint32_t>(progress.size()));
        for (const Progress& p : progress) reply.u32(p.type).u32(p.count).u32(p.param);
    }
    connection.send(reply.bytes());
}

}  // namespace testpeer
