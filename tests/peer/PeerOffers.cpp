/*
 * Answers the client's tier, offer and free-gold requests from public lists that are changed in
 * place, so later queries show earlier purchases and claims. Each handler reads its whole body and
 * rejects a malformed one before it checks the login. Payments link the lists: `settlePayment`
 * raises each goal's `data1`, which `answerOffers` compares with `data2` when a reward is claimed.
 * The handlers capture this object, so it must outlive the peer's use of them.
 */
#include "peer/PeerOffers.h"

#include <algorithm>
#include <memory>

#include "game/data/vo/pay/PayGiftReceiveVo.h"
#include "game/module/freeMoney/net/FreeGold.h"
#include "game/module/pay/net/PayDirect.h"
#include "game/net/core/FieldsWrite.h"

#include "peer/PeerAwards.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerRequest.h"
#include "peer/PeerVip.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t PAY_DIRECT = 5117, PAY_GIFT = 5118, FREE_GOLD = 5119;
constexpr uint16_t MORE_FOLLOW = 2, LAST_FRAME = 3;
constexpr uint16_t TIER_QUERY = 1, TIER_PAID = 5;
constexpr uint16_t GIFT_QUERY = 1, GIFT_ADD = 3, GIFT_DEL = 4, TOTAL_QUERY = 6, TOTAL_ADD = 8, TOTAL_GET = 10,
                   QUERY_END = 11;
// Positions in the `Tier` array, which must keep step with the value order given for `Tier` and
// with the names unpacked in `tierFrame`.
constexpr size_t TIER_ID = 0, TIER_GOLD = 2, TIER_BONUS = 3, TIER_BOUGHT = 5;
constexpr uint16_t FREE_QUERY = 1, FREE_GET = 2;
constexpr uint16_t TAKEN = 2;

}  // namespace

PeerOffers::PeerOffers(TestPeer& peer) : _peer(peer) {
    peer.setHandler(Role::Game, PAY_DIRECT,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerTiers(c, f); });
    peer.setHandler(Role::Game, PAY_GIFT,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerOffers(c, f); });
    peer.setHandler(Role::Game, FREE_GOLD,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerFreeGold(c, f); });
}

std::vector<uint8_t> PeerOffers::tierFrame(uint16_t action, uint16_t result, const std::vector<Tier>& list) {
    game::PayDirectReceiveVo vo;
    for (const Tier& tier : list) {
        auto& [id, price, gold, bonus, firstAward, bought, allianceGift, most, start, end, gifts] = tier;
        vo.stPay.push_back(
            {id, price, gold, bonus, firstAward, bought, allianceGift, most, start, end, gifts});
    }
    return PeerRequest::reply(PAY_DIRECT, action, result).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

std::vector<uint8_t> PeerOffers::offerFrame(uint16_t action, uint16_t result, const Offer& o) {
    game::PayGiftReceiveVo vo;
    vo.idData = o.id;
    vo.nGotCount = o.gotCount;
    vo.nMaxGetCount = o.maxGetCount;
    vo.nStartTime = o.startTime;
    vo.nEndTime = o.endTime;
    vo.nData1 = o.data1;
    vo.nData2 = o.data2;
    vo.nData3 = o.data3;
    for (const Item& i : o.items)
        vo.stItem.push_back(
            std::make_shared<game::PayGiftVo>(game::PayGiftVo{i.itemType, i.data1, i.data2, i.amount}));
    return PeerRequest::reply(PAY_GIFT, action, result).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

// Tiers win over packs when both hold the id. The purchase is recorded before its frame is built,
// so the client sees the new count. A tier with gold 60 and bonus 6 returns 66.
uint32_t PeerOffers::settlePayment(PeerConnection& connection, uint32_t id, uint32_t cents) {
    uint32_t gold = 0;
    auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const Tier& t) { return t[TIER_ID] == id; });
    auto pack = std::find_if(packs.begin(), packs.end(), [&](const Offer& p) { return p.id == id; });
    if (tier != tiers.end()) {
        ++(*tier)[TIER_BOUGHT];
        gold = (*tier)[TIER_GOLD] + (*tier)[TIER_BONUS];
        connection.send(tierFrame(TIER_PAID, 0, {*tier}));
    } else if (pack != packs.end()) {
        gold = pack->data2;
        // The frame is built and the gold read before the erase, which invalidates `pack`.
        connection.send(offerFrame(GIFT_DEL, 0, *pack));
        packs.erase(pack);
    } else {
        // Leaving here keeps the goals untouched: an unknown id must not count as a recharge.
        return 0;
    }
    for (Offer& goal : goals) {
        // Goals add up the money paid, not the gold bought: at 300, a payment of 499 cents brings
        // a goal to 799, whether or not its rewards are already taken.
        goal.data1 += cents;
        connection.send(offerFrame(TOTAL_ADD, 0, goal));
    }
    return gold;
}

uint32_t PeerOffers::pay(PeerPlayerState& state, PeerVip& vip, uint32_t id, uint32_t cents) {
    auto connection = _peer.latest(Role::Game);
    if (!connection || !connection->open()) return 0;
    const uint32_t gold = settlePayment(*connection, id, cents);
    // Zero stands for an unknown id and also for an offer that carries no gold; in the second case
    // the offer's pushes have already gone out, but no gold or VIP points follow.
    if (gold == 0) return 0;
    state.gain(*connection, PeerPlayerState::GOLD, gold,
               static_cast<uint32_t>(_peer.options().serverTimeMs / 1000));
    // `pushPoints` is handed the sum of the held value and the gold, not the increase alone.
    vip.pushPoints(vip.vip[1] + gold);
    return gold;
}

// The pack is stored even when the send fails, so a client that connects later still finds it with
// a query.
bool PeerOffers::pushPack(const Offer& pack) {
    packs.push_back(pack);
    return _peer.sendTo(Role::Game, offerFrame(GIFT_ADD, 0, pack));
}

void PeerOffers::answerTiers(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    if (body.u32() != 0 || body.u16() != 0 || body.u16() != 0)
        throw WireError("a tier query carries no tiers");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    if (action != TIER_QUERY) {
        connection.send(PeerRequest::reply(PAY_DIRECT, action, NOT_SUPPORTED).bytes());
        return;
    }
    // A page size of 0 would never advance the loop below, so it counts as 1.
    const size_t perPage = std::max<size_t>(tiersPerPage, 1);
    // Five tiers at two per page go out as 2, 2 and 1, followed by the empty closing frame. With
    // no tiers, only the closing frame is sent.
    for (size_t first = 0; first < tiers.size(); first += perPage) {
        const auto begin = tiers.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = tiers.begin() + static_cast<std::ptrdiff_t>(std::min(first + perPage, tiers.size()));
        connection.send(tierFrame(TIER_QUERY, MORE_FOLLOW, {begin, end}));
    }
    connection.send(tierFrame(TIER_QUERY, LAST_FRAME, {}));
}

void PeerOffers::answerOffers(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t id = body.u32();
    // All nine words after the id must be present and zero; they are read one by one so that
    // `expectEnd` then sees exactly the end of the body.
    for (int i = 0; i < 9; ++i)
        if (body.u32() != 0) throw WireError("an offer request carries only the goal's id");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    if (action == GIFT_QUERY || action == TOTAL_QUERY) {
        for (const Offer& offer : action == GIFT_QUERY ? packs : goals)
            connection.send(offerFrame(action, MORE_FOLLOW, offer));
        connection.send(offerFrame(action, LAST_FRAME, Offer{}));
        connection.send(PeerRequest::reply(PAY_GIFT, QUERY_END, 0).bytes());
        return;
    }
    // Stays in force for every action but a claim, so the code after the refusal is reached only
    // with `goal` pointing at a real entry.
    uint16_t result = NOT_SUPPORTED;
    auto goal = std::find_if(goals.begin(), goals.end(), [&](const Offer& g) { return g.id == id; });
    if (action == TOTAL_GET) {
        if (goal == goals.end())
            result = NO_GOAL;
        else if (goal->gotCount >= goal->maxGetCount)
            result = ALL_TAKEN;
        else if (goal->data1 < goal->data2)
            result = NOT_REACHED;
        else
            result = 0;
    }
    if (result != 0) {
        connection.send(PeerRequest::reply(PAY_GIFT, action, result).bytes());
        return;
    }
    // A claim uses up one reward but leaves `data1` alone. With 500 recharged, 300 to reach and
    // two rewards allowed, two claims succeed and the third gets `ALL_TAKEN`.
    ++goal->gotCount;
    connection.send(offerFrame(TOTAL_GET, 0, *goal));
}

void PeerOffers::answerFreeGold(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    if (body.u32() != 0) throw WireError("the free-gold request's data word must be 0");
    const uint16_t type = body.u16();
    if (body.u16() != 0) throw WireError("the free-gold request carries no goals");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // Refreshed before the action is looked at, so a claim is judged on current progress and not
    // on what the last query showed. Taken goals keep the progress they had; without `progressOf`
    // the stored values stand.
    if (progressOf)
        for (FreeGoal& g : freeGoals)
            if (g.state != TAKEN) g.process = progressOf(g.type);
    std::vector<FreeGoal> answered;
    uint16_t result = 0;
    if (action == FREE_QUERY) {
        answered = freeGoals;
    } else if (action == FREE_GET) {
        auto goal = std::find_if(freeGoals.begin(), freeGoals.end(),
                                 [&](const FreeGoal& g) { return g.type == type; });
        if (goal == freeGoals.end())
            result = NO_GOAL;
        else if (goal->state == TAKEN)
            result = ALL_TAKEN;
        else if (goal->process < goal->goal)
            result = NOT_REACHED;
        else
            goal->state = TAKEN;
        // Copied after the state change, so the reply shows the goal as taken. The test on
        // `result` is also needed because `goal` may be the end iterator after a refusal.
        if (result == 0) answered.push_back(*goal);
    } else {
        result = NOT_SUPPORTED;
    }
    FrameWriter reply = PeerRequest::reply(FREE_GOLD, action, result);
    // A refusal carries only the action and result; the goal data is appended on success, even if
    // the list is empty.
    if (result == 0) {
        game::FreeGoldReceiveVo vo;
        // The type is echoed for a claim only; a query ignores the type it was sent and answers 0
        // here.
        vo.sData1 = action == FREE_GET ? type : 0;
        for (const FreeGoal& g : answered)
            vo.stMsg.push_back(std::make_shared<game::FreeGoldVo>(
                game::FreeGoldVo{g.type, g.state, g.process, g.goal, g.itemType, g.data1, g.data2, g.count}));
        reply.raw(game::FieldsWrite::bytesOf(vo));
    }
    connection.send(reply.bytes());
    // The award follows the reply, so the client learns of the claim before its gold changes.
    // `front()` relies on the two conditions before it: a successful claim leaves exactly one goal
    // in `answered`.
    if (action == FREE_GET && result == 0 && awardsTo && answered.front().itemType == GOLD_REWARD)
        PeerAwards::give(*awardsTo, connection, {{PeerPlayerState::GOLD, answered.front().count}},
                         static_cast<uint32_t>(_peer.options().serverTimeMs / 1000));
}

}  // namespace testpeer
