/*
 * Answers timed-activity requests from in-memory tables and sends schedule and ranking frames
 * unasked. A request is read to its end and the login is checked before its action is looked at.
 * Two static builders fill a game value object and put its bytes behind an action and a result of
 * 0, so replies and pushes share one layout. The tables are public and are read at the moment of a
 * request or clock step, so a change shows in the next frame. `stepClock` compares the clock with
 * its previous call and therefore has to be called repeatedly.
 */
#include "peer/PeerActivities.h"

#include <algorithm>
#include <memory>

#include "game/data/vo/activity/ActivityInfoReceiveVo.h"
#include "game/data/vo/activity/ActivityRankReceiveVo.h"
#include "game/module/activitys/net/ActivityTime.h"
#include "game/net/core/FieldsWrite.h"

#include "peer/PeerRequest.h"
#include "peer/PeerSmallItems.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t ACTIVITY_TIME = 5013, ACTIVITY_INFO = 5217, ACTIVITY_RANK = 5218;
// 3 and 4 are asked by the client, 1 and 2 are sent by `stepClock`; a request that uses 1 or 2 is
// refused with `NOT_SUPPORTED`.
constexpr uint16_t STARTED = 1, OVER = 2, QUERY_STARTED = 3, QUERY_SCHEME = 4;
constexpr uint16_t TOPLIST = 1, MEMBERS = 2, THREE = 3, PRIZE = 5;
constexpr uint16_t TOP_LIST_PRIZE = 2;

}  // namespace

PeerActivities::PeerActivities(TestPeer& peer) : _peer(peer) {
    // Both handlers capture `this`, so this object must live as long as the peer can still call
    // them.
    peer.setHandler(Role::Game, ACTIVITY_TIME,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerSchedule(c, f); });
    peer.setHandler(Role::Game, ACTIVITY_RANK,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerRank(c, f); });
}

std::vector<uint8_t> PeerActivities::scheduleFrame(uint16_t action, const std::vector<Schedule>& list) {
    game::ActivityTimeReceiveVo vo;
    for (const Schedule& s : list)
        vo.vos.push_back(std::make_shared<game::ActivityTimeVo>(
            game::ActivityTimeVo{s.type, s.prepareTime, s.startTime, s.endTime}));
    return PeerRequest::reply(ACTIVITY_TIME, action, 0).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

std::vector<uint8_t> PeerActivities::rankFrame(uint16_t action, uint32_t type, const Period& p,
                                               uint16_t endFlag, uint64_t param) {
    game::ActivityRankReceiveVo vo;
    vo.nActivityType = type;
    vo.nBeginTime = p.beginTime;
    vo.nEndTime = p.endTime;
    vo.nMyPos = p.ownPlace;
    vo.i64Param = game::UInt64::fromValue(param);
    vo.nEndFlag = endFlag;
    // Taken from the lines themselves, so the count cannot disagree with the rows written after
    // it.
    vo.nCount = static_cast<uint32_t>(p.lines.size());
    for (const Line& l : p.lines) {
        auto line = std::make_shared<game::ActivityRankVo>();
        line->idUser = game::UInt64::fromValue(l.player);
        line->nServerGroup = l.serverGroup;
        line->nRank = l.rank;
        line->idPrize = game::UInt64::fromValue(l.prize);
        line->i64Data = game::UInt64::fromValue(l.points);
        line->szInitails = l.initials;
        line->szName = l.name;
        vo.vos.push_back(line);
    }
    return PeerRequest::reply(ACTIVITY_RANK, action, 0).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

size_t PeerActivities::stepClock() {
    const auto now = static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
    const std::optional<uint32_t> last = _lastStep;
    // The time moves on before anything is sent, so a push that `sendTo` could not deliver is not
    // repeated by the next step.
    _lastStep = now;
    if (!last) return 0;
    // Open at the old end and closed at the new one: stepping from 100 to 105 reports seconds 101
    // to 105, and the next step starts at 106, so no second is reported twice while the clock runs
    // forward.
    auto passed = [&](uint32_t second) { return *last < second && second <= now; };
    size_t sent = 0;
    for (const Schedule& s : schedules) {
        // A window that both starts and ends between two steps gives both pushes, the start first.
        if (passed(s.startTime) && _peer.sendTo(Role::Game, scheduleFrame(STARTED, {s}))) ++sent;
        if (passed(s.endTime) && _peer.sendTo(Role::Game, scheduleFrame(OVER, {s}))) ++sent;
    }
    return sent;
}

bool PeerActivities::pushTopThree(uint32_t type, const std::vector<Line>& lines) {
    Period three;
    three.lines = lines;
    return _peer.sendTo(Role::Game, rankFrame(THREE, type, three, 1));
}

void PeerActivities::answerSchedule(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t count = body.u32();
    std::vector<Schedule> asked(count);
    for (Schedule& s : asked) {
        s.type = body.u32();
        s.prepareTime = body.u32();
        s.startTime = body.u32();
        s.endTime = body.u32();
    }
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    if (action == QUERY_STARTED) {
        // The rows of the request are ignored and the whole table goes out, with windows still to
        // come and those already over.
        connection.send(scheduleFrame(QUERY_STARTED, schedules));
        return;
    }
    // Exactly one row is required because the lookup below takes `front()`, which an empty list
    // does not have.
    if (action != QUERY_SCHEME || asked.size() != 1) {
        connection.send(PeerRequest::reply(ACTIVITY_TIME, action, NOT_SUPPORTED).bytes());
        return;
    }
    auto detail = details.find(asked.front().type);
    if (detail == details.end()) {
        connection.send(PeerRequest::reply(ACTIVITY_TIME, action, NO_ACTIVITY).bytes());
        return;
    }
    // The row sent back is the one asked, not the one in `schedules`; the detail follows as a
    // second frame under its own message number.
    connection.send(scheduleFrame(QUERY_SCHEME, asked));
    const Detail& d = detail->second;
    game::ActivityInfoReceiveVo info;
    info.i64ReachPower = game::UInt64::fromValue(d.reached);
    info.nActivityType = detail->first;
    std::copy(d.taskTypes.begin(), d.taskTypes.end(), info.sTaskType.begin());
    std::copy(d.rates.begin(), d.rates.end(), info.sPowerRate.begin());
    info.nLevPoint = d.stagePoints;
    info.nLevAwardID = d.stageAwards;
    info.idPrizeBegin = d.firstPrize;
    connection.send(FrameWriter(ACTIVITY_INFO).raw(game::FieldsWrite::bytesOf(info)).bytes());
}

void PeerActivities::answerRank(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t type = body.u32();
    body.u32();  // begin
    const uint32_t endTime = body.u32();
    body.u32();  // own place
    const uint64_t param = body.u64();
    if (body.u16() != 0 || body.u16() != 0) throw WireError("a ranking request carries no lines");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    switch (action) {
        case TOPLIST: {
            // Indexing adds an empty list for an unknown type. There `begin()` equals `end()`, so
            // even a request for the latest period falls through to `none`.
            const auto& list = periods[type];
            auto found = endTime == 0 ? list.begin()
                                      : std::find_if(list.begin(), list.end(),
                                                     [&](const Period& p) { return p.endTime == endTime; });
            // No such period: one whose begin time is 0.
            Period none;
            none.endTime = endTime;
            connection.send(rankFrame(TOPLIST, type, found == list.end() ? none : *found));
            return;
        }
        case MEMBERS: {
            const auto& list = members[type];
            // A page size of 0 is raised to 1; otherwise `first` would never advance and the loop
            // would not end.
            const size_t perPage = std::max<size_t>(membersPerPage, 1);
            size_t first = 0;
            // Five members at two a page go out as 0-1, 2-3 and 4, with flags 0, 0 and 1. The body
            // runs once even for an empty list, so the client still gets a page with end flag 1.
            do {
                const size_t last = std::min(first + perPage, list.size());
                Period page;
                page.lines.assign(list.begin() + static_cast<std::ptrdiff_t>(first),
                                  list.begin() + static_cast<std::ptrdiff_t>(last));
                connection.send(rankFrame(MEMBERS, type, page, last == list.size() ? 1 : 0));
                first = last;
            } while (first < list.size());
            return;
        }
        case PRIZE:
            // The ranking frame carries no lines and hands back the prize id in `param`. It is
            // sent for an unknown prize too; only the item message is then left out.
            connection.send(rankFrame(PRIZE, type, Period{}, 0, param));
            if (auto prize = prizes.find(param); prize != prizes.end())
                connection.send(PeerSmallItems::miniItems(TOP_LIST_PRIZE, 0, 0, prize->second));
            return;
        default:
            connection.send(rankFrame(action, type, Period{}));
            return;
    }
}

void PeerActivities::giveSampleAccount(uint32_t now) {
    constexpr uint32_t HOUR = 3600, DAY = 86400;
    // The windows are appended, so a second call doubles them, while details, periods and prizes
    // are overwritten by key.
    schedules.push_back({1002, now + 2 * HOUR, now + 3 * HOUR, now + 2 * DAY});
    schedules.push_back({1005, now - 600, now + 3000, now + DAY});
    schedules.push_back({1006, now - 3 * DAY, now - 2 * DAY, now - HOUR});
    schedules.push_back({1007, now + DAY, now + DAY + HOUR, now + 3 * DAY});
    schedules.push_back({1008, now + 2 * DAY, now + 2 * DAY + HOUR, now + 4 * DAY});
    // Stage prizes are the prize rows type * 100 + stage; the rank prizes begin at (type - 1000) * 10000 + 1.
    for (uint32_t type = 1002; type <= 1008; ++type) {
        Detail d;
        d.reached = type == 1003 ? 450 : 0;
        // The second task type runs from 3 to 6: 1002 gives 5, 1003 gives 6, 1004 gives 3. The
        // cast is needed because a braced list does not allow narrowing from 32 bits.
        d.taskTypes = {1, uint16_t(type % 4 + 3), 2, 0, 0};
        d.rates = {10, 20, 25, 0, 0};
        d.stagePoints = {100, 300, 600, 1000, 2000};
        // `stage` counts from 0 here, so 1 is added: type 1002 gets 100201 to 100205.
        for (uint32_t stage = 0; stage < 5; ++stage) d.stageAwards[stage] = type * 100 + stage + 1;
        d.firstPrize = (type - 1000) * 10000 + 1;
        details[type] = d;
    }
    // Equals the `firstPrize` computed above for 1003: 3 * 10000 + 1. First places carry this id,
    // the lower places the next one.
    const uint64_t group = 30001;
    // The later period must stand first, since an end time of 0 picks the front. `now` must be at
    // least 16 days in seconds, or the unsigned subtraction wraps.
    periods[1003] = {
        {now - 9 * DAY,
         now - 7 * DAY,
         5,
         {{9001, 1, 1, group, 8800, "NRD", "Ana"},
          {9002, 1, 2, group + 1, 7600, "", "Bert"},
          {9003, 2, 3, group + 1, 7100, "SEA", "Cora"}}},
        {now - 16 * DAY,
         now - 14 * DAY,
         0,
         {{9004, 1, 1, group, 9100, "IRN", "Dario"}, {9001, 1, 2, group + 1, 8000, "NRD", "Ana"}}},
    };
    prizes[group] = "30004_1000_0_10&30003_1000_0_5";
    prizes[group + 1] = "30004_1000_0_5&30003_1000_0_2";
}

}  // namespace testpeer
