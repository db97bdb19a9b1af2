/*
 * Answers the sign-in and activity-point requests from the public fields, which a test fills and
 * may read back. Both handlers go the same way: they read the whole body, require the login, pick
 * a result code, change the state only for a granted claim, and then reply. A body of the wrong
 * layout throws WireError, whereas a well-formed request that can't be granted gets a result code.
 */
#include "peer/PeerDaily.h"

#include <algorithm>
#include <memory>

#include "game/module/city/net/Liveness.h"
#include "game/module/dayLogin/net/DayLogin.h"
#include "game/net/core/FieldsWrite.h"

#include "peer/PeerPlayerState.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t DAY_LOGIN = 5014, LIVENESS = 5028;
// 5014 and 5028 actions.
constexpr uint16_t QUERY = 1, CLAIM = 2;
constexpr uint16_t CLAIMABLE = 2, SIGNED_CLAIMED = 3;

}  // namespace

// Both handlers hold `this`, so the object must stay alive and in place for as long as the peer
// can call them.
PeerDaily::PeerDaily(TestPeer& peer) : _peer(peer) {
    peer.setHandler(Role::Game, DAY_LOGIN,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerSignIn(c, f); });
    peer.setHandler(Role::Game, LIVENESS,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerLiveness(c, f); });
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
    const SignIn* claimed = nullptr;
    if (action == CLAIM) {
        // The cycle's entry is the one of its kind; a milestone's is named by its day.
        auto entry = std::find_if(signIns.begin(), signIns.end(), [&](const SignIn& s) {
            // Kind 1 ignores the day and takes the first entry of that type. For another kind both
            // must match: kind 2 with day 7 finds only a type 2 entry whose dayCount is 7.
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
        // Points into `signIns`, so the vector must not be resized before the award below is
        // given.
        if (result == 0) claimed = &*entry;
    } else if (action != QUERY) {
        result = NOT_SUPPORTED;
    }
    game::DayLoginReceveVo reply;
    reply.totalDay = totalDays;
    reply.sData1 = action == CLAIM ? kind : 0;
    // Only a query lists the entries. A claim or a refusal still carries this body, with the day
    // total and an empty list.
    if (action == QUERY && result == 0)
        for (const SignIn& s : signIns) reply.stData.push_back({s.type, s.state, s.dayCount});
    reply.sCount = static_cast<uint32_t>(reply.stData.size());
    connection.send(
        PeerRequest::reply(DAY_LOGIN, action, result).raw(game::FieldsWrite::bytesOf(reply)).bytes());
    // The award follows the reply, so the client learns the claim's result before any credit.
    if (claimed && awardsTo && awardOf)
        PeerAwards::give(*awardsTo, bag, connection, awardOf(*claimed),
                         static_cast<uint32_t>(_peer.options().serverTimeMs / 1000));
}

void PeerDaily::answerLiveness(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    // A nonzero first word skips the second read, which does no harm because the throw ends the
    // parsing anyway.
    if (body.u32() != 0 || body.u32() != 0) throw WireError("the liveness request's first words must be 0");
    const uint32_t index = body.u32();
    if (body.u32() != 0 || body.u16() != 0 || body.u16() != 0)
        throw WireError("the liveness request carries no records");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    uint16_t result = 0;
    if (action == CLAIM) {
        // Rewards count from 1, so reward n uses rewardPoints[n - 1] and bit n - 1. With 80 points
        // and steps of 50, 100 and 150, claiming reward 1 sets bit 0, a second claim of it gives
        // CLAIMED, and reward 2 gives NOT_REACHED.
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
    // Unlike a refused sign-in, this refusal is only the reply head, with no record after it.
    if (result != 0) {
        connection.send(PeerRequest::reply(LIVENESS, action, result).bytes());
        return;
    }
    connection.send(livenessAnswer(action, points, claimedRewards, resetTime, progress));
}

std::vector<uint8_t> PeerDaily::livenessAnswer(uint16_t action, uint32_t points, uint32_t claimedRewards,
                                               uint32_t resetTime, const std::vector<Progress>& progress) {
    game::LivenessReceiveVo day;
    day.nCurLiveness = points;
    day.nState = claimedRewards;
    day.nParam1 = action == QUERY ? resetTime : 0;
    for (const Progress& p : progress)
        day.stMsg.push_back(std::make_shared<game::LivenessVo>(game::LivenessVo{p.type, p.count, p.param}));
    FrameWriter reply = PeerRequest::reply(LIVENESS, action, 0);
    return reply.raw(game::FieldsWrite::bytesOf(day)).bytes();
}

PeerDaily::Liveness PeerDaily::sampleLiveness(uint32_t nowSeconds) {
    constexpr uint32_t DAY = 86400;
    // Research twice, five trainings (all of them) and a forging: 10 points each, the first reward reached.
    return {.points = 80,
            .resetTime = (nowSeconds / DAY + 1) * DAY,
            .rewardPoints = {50, 100, 150},
            .progress = {{1, 2, 0}, {2, 5, 0}, {3, 1, 0}}};
}

}  // namespace testpeer
