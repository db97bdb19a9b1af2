/*
 * Serves the alliance's help board, its gifts and the member list for the marketplace. The own
 * alliance, the player and the members come from the PeerAlliance, while help requests, gifts,
 * contribution and positions are kept here and changed by the requests. Each answer reads its body
 * to the end, requires the login and refuses a player without an alliance before it looks at the
 * action. Accepted changes are made before the answer is built, so the answer carries the new
 * totals.
 */
#include "peer/PeerAllianceServices.h"

#include <algorithm>
#include <memory>

#include "game/module/alliance/net/AllianceGift.h"
#include "game/module/alliance/net/AllianceHelp.h"
#include "game/module/marketplace/net/MarketPlace.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerPaging.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t HELP_QUERY = 1, HELP_ONE = 3, HELP_REMOVED = 4, HELP_ALL = 5;
constexpr uint16_t GIFT_QUERY = 1, GIFT_OPEN = 2, GIFT_DELETE = 3, GIFT_CLEAR = 4, GIFT_NEW = 5;

// Copies field by field into the wire type; user is a player's city id, which is what answerHelp
// compares to find the player's own requests.
game::AllianceHelpInfo helpOf(const PeerAllianceServices::Help& h) {
    game::AllianceHelpInfo info;
    info.i64HelpID = game::UInt64::fromValue(h.id);
    info.idUser = h.user;
    info.nType = h.type;
    info.nData1 = h.data1;
    info.nData2 = h.data2;
    info.nTotalNeedCount = h.need;
    info.nTotalDidCount = h.did;
    info.szUserName = h.name;
    return info;
}

// A gift of one award.
game::AllianceGiftInfoVo giftOf(const PeerAllianceServices::Gift& g) {
    game::AllianceGiftInfoVo gift;
    gift.idGift = static_cast<int32_t>(g.id);
    gift.sType = 1;
    gift.sState = g.state;
    gift.nGiftData1 = g.row;
    gift.nExpiredTime = g.expires;
    gift.nAwardType1 = 1;
    gift.nAwardType1Data1 = g.item;
    gift.nAwardType1Data2 = g.count;
    gift.nAwardGiftExp = g.exp;
    return gift;
}

}  // namespace

// Each handler keeps this object's address, so the object must outlive the peer's use of it. The
// method pointer is captured by value because bind's parameter is gone once the constructor
// returns.
PeerAllianceServices::PeerAllianceServices(TestPeer& peer, PeerAlliance& world) : _peer(peer), _world(world) {
    auto bind = [&](uint16_t protocol,
                    void (PeerAllianceServices::*answer)(PeerConnection&, const ReceivedFrame&)) {
        peer.setHandler(Role::Game, protocol,
                        [this, answer](PeerConnection& c, const ReceivedFrame& f) { (this->*answer)(c, f); });
    };
    bind(ALLIANCE_HELP, &PeerAllianceServices::answerHelp);
    bind(ALLIANCE_GIFT, &PeerAllianceServices::answerGift);
    bind(ALLIANCE_MARKETPLACE, &PeerAllianceServices::answerMarket);
}

// Reads the player's city and name at the time of the call, so the account must be set up before
// it. Earlier helps, gifts and positions are replaced. The last help request is the player's own,
// which gives the board one entry the player cannot help with.
void PeerAllianceServices::giveSampleAccount(uint32_t nowSeconds) {
    helps = {{9101, 8002, 1, 1, 5, 5, 2, "Brenna"},
             {9102, 8003, 2, 101, 2, 4, 0, "Corwin"},
             {9103, 8004, 3, 0, 0, 3, 1, "Dalla"},
             {9104, _world.ownCity(), 1, 2, 3, 5, 0, _world.ownName()}};
    contribution = 4;
    // The first gift expires a day after nowSeconds, the second an hour after.
    gifts = {{501, 1, 0, nowSeconds + 86400, 700027, 1, 10}, {502, 1, 1, nowSeconds + 3600, 700010, 2, 20}};
    giftExp = 300;
    positions = {
        {8001, {310, 220}}, {8002, {312, 226}}, {8003, {305, 218}}, {8004, {330, 240}}, {8005, {299, 201}}};
}

// Builds the body shared by every accepted gift answer and by the push. The level comes from the
// alliance's settings, the two experience values from this object. giftId names the gift acted on
// and is 0 for a list, a clearing or a push.
game::AllianceGiftReceiveVo PeerAllianceServices::giftList(uint32_t giftId,
                                                           const std::vector<Gift>& shown) const {
    game::AllianceGiftReceiveVo list;
    list.nData1 = static_cast<int32_t>(_world.giftLevel);
    list.nData2 = static_cast<int32_t>(giftExp);
    list.nData3 = static_cast<int32_t>(levelExp);
    list.idData = static_cast<int32_t>(giftId);
    for (const Gift& g : shown) list.stInfo.push_back(giftOf(g));
    return list;
}

// Stores the gift before announcing it, so a query that follows the push already finds it. The
// frame carries the new gift alone, not the whole list.
void PeerAllianceServices::pushGift(const Gift& gift) {
    gifts.push_back(gift);
    FrameWriter f(ALLIANCE_GIFT);
    f.u16(GIFT_NEW).u16(0).raw(game::FieldsWrite::bytesOf(giftList(0, {gift})));
    _peer.sendTo(Role::Game, f.bytes());
}

void PeerAllianceServices::answerHelp(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    if (body.u32() != 0 || body.u32() != 0) throw WireError("a help request carries zero points");
    const uint64_t id = body.u64();
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // A refusal carries the contribution alone, an accepted answer the board behind it.
    auto refuse = [&](uint16_t result) {
        FrameWriter f = PeerRequest::reply(ALLIANCE_HELP, action, result);
        connection.send(f.u32(contribution).u32(contributionLimit).bytes());
    };
    // Takes its own action instead of the request's because one HELP_ALL request is also answered
    // with HELP_REMOVED frames. The request id is 0 where the answer concerns no single request.
    auto board = [&](uint16_t act, uint16_t result, uint64_t request, const std::vector<Help>& shown) {
        game::AllianceHelpReceiveVo answer;
        answer.nContribution = contribution;
        answer.nContributionUpperLimit = contributionLimit;
        answer.i64Data1 = game::UInt64::fromValue(request);
        for (const Help& h : shown) answer.stInfo.push_back(helpOf(h));
        FrameWriter f = PeerRequest::reply(ALLIANCE_HELP, act, result);
        connection.send(f.raw(game::FieldsWrite::bytesOf(answer)).bytes());
    };
    if (_world.ownAlliance() == 0) return refuse(PeerAlliance::NO_SUCH);
    const uint32_t own = _world.ownCity();
    if (action == HELP_QUERY) {
        sendPages<Help>(helps, perPage, [&](uint16_t result, const std::vector<Help>& page) {
            board(HELP_QUERY, result, 0, page);
        });
        return;
    }
    if (action == HELP_ONE) {
        auto it = std::find_if(helps.begin(), helps.end(), [id](const Help& h) { return h.id == id; });
        if (it == helps.end()) return refuse(PeerAlliance::NO_SUCH);
        // Both refusals come before any change: players cannot help themselves, and at the limit a
        // single help is no longer accepted.
        if (it->user == own || contribution >= contributionLimit) return refuse(PeerAlliance::NO_RIGHT);
        // Copied first because erase ends the iterator's validity. The copy carries the raised
        // count, so a request with 2 helps is answered with 3, and it leaves this board even if it
        // still needs more.
        Help helped = *it;
        ++helped.did;
        ++contribution;
        helps.erase(it);
        return board(HELP_ONE, 0, id, {helped});
    }
    if (action == HELP_ALL) {
        // Splits the board into the player's own requests, which stay, and all others, which are
        // helped together. If only own requests are left there is nothing to help and the answer
        // is NO_SUCH.
        std::vector<Help> kept, helped;
        for (const Help& h : helps) (h.user == own ? kept : helped).push_back(h);
        if (helped.empty()) return refuse(PeerAlliance::NO_SUCH);
        // Capped at the limit rather than refused. In the sample world three requests are helped,
        // so a contribution of 4 becomes 7, or the limit if that is lower.
        contribution =
            std::min<uint32_t>(contributionLimit, contribution + static_cast<uint32_t>(helped.size()));
        helps = kept;
        // The remaining board goes out as one frame, not in pages, and before the removals. The
        // sample world thus gets one HELP_ALL frame followed by three HELP_REMOVED frames.
        board(HELP_ALL, 0, 0, kept);
        // The helped requests leave the player's board one by one.
        for (const Help& h : helped) board(HELP_REMOVED, 0, h.id, {});
        return;
    }
    refuse(PeerAlliance::NOT_SUPPORTED);
}

void PeerAllianceServices::answerGift(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    // Read for every action since it is part of the layout, but used only by the query; likewise
    // the id below matters only for opening and deleting.
    const uint32_t wanted = body.u32();
    if (body.u32() != 0 || body.u32() != 0) throw WireError("a gift request carries no experience");
    const uint32_t id = body.u32();
    if (body.u32() != 0) throw WireError("a gift request carries no gifts");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    auto answer = [&](uint16_t result, uint32_t giftId, const std::vector<Gift>& shown) {
        FrameWriter f = PeerRequest::reply(ALLIANCE_GIFT, action, result);
        connection.send(f.raw(game::FieldsWrite::bytesOf(giftList(giftId, shown))).bytes());
    };
    // Unlike a help refusal, this one ends after the reply's head and carries no totals.
    auto refuse = [&](uint16_t result) {
        connection.send(PeerRequest::reply(ALLIANCE_GIFT, action, result).bytes());
    };
    if (_world.ownAlliance() == 0) return refuse(PeerAlliance::NO_SUCH);
    if (action == GIFT_QUERY) {
        if (wanted == 0) throw WireError("a gift list asks for some gifts");
        // The wanted number cuts the list from the front before it is paged. Asking for 5 when 2
        // gifts exist lists 2, since the smaller number keeps the end iterator within the vector.
        const std::vector<Gift> listed(gifts.begin(), gifts.begin() + std::min<size_t>(wanted, gifts.size()));
        sendPages<Gift>(listed, perPage,
                        [&](uint16_t result, const std::vector<Gift>& page) { answer(result, 0, page); });
        return;
    }
    // Empties the list whatever state the gifts are in, and succeeds on an empty list too.
    if (action == GIFT_CLEAR) {
        gifts.clear();
        return answer(0, 0, {});
    }
    if (action != GIFT_OPEN && action != GIFT_DELETE) return refuse(PeerAlliance::NOT_SUPPORTED);
    auto it = std::find_if(gifts.begin(), gifts.end(), [id](const Gift& g) { return g.id == id; });
    if (it == gifts.end()) return refuse(PeerAlliance::NO_SUCH);
    if (action == GIFT_OPEN) {
        // A second opening is refused here, so a gift's experience is added once.
        if (it->state != 0) return refuse(PeerAlliance::ALREADY);
        it->state = 1;
        // Added before answering, because giftList reports giftExp: a gift of 10 opened at 300 is
        // answered with 310. The gift level is not raised here.
        giftExp += it->exp;
        return answer(0, id, {*it});
    }
    // Only an opened or expired gift can be deleted.
    if (it->state == 0) return refuse(PeerAlliance::NO_RIGHT);
    // The gift is gone when the answer is built, so the answer names it by id and lists nothing.
    gifts.erase(it);
    answer(0, id, {});
}

void PeerAllianceServices::answerMarket(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    if (body.u16() != 0 || body.u16() != 0) throw WireError("the member list carries result and count 0");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    if (_world.ownAlliance() == 0) {
        FrameWriter f(ALLIANCE_MARKETPLACE);
        f.u16(PeerAlliance::NO_SUCH);
        return connection.send(f.bytes());
    }
    // The server lists the player too; the client leaves its own city out.
    std::vector<PeerAlliance::Member> all = {{_world.ownCity(), _world.rank, 0, _world.ownName()}};
    all.insert(all.end(), _world.members.begin(), _world.members.end());
    sendPages<PeerAlliance::
                  Member>(all, perPage, [&](uint16_t result, const std::vector<PeerAlliance::Member>& page) {
        game::MarketPlaceReceiveVo vo;
        // The result and the count are fields of this message itself, so no result word is written
        // in front of it as the other member list does.
        vo.sResult = result;
        for (const PeerAlliance::Member& m : page) {
            // A member without an entry stands at 0, 0. The sample positions cover 8001 to 8005,
            // so 8006 and 8007 of the leader's roster fall under this.
            const auto at = positions.count(m.id) ? positions.at(m.id) : std::pair<uint16_t, uint16_t>{0, 0};
            vo.stInfo.push_back(
                std::make_shared<game::MarketPlaceVo>(game::MarketPlaceVo{.idMember = m.id,
                                                                          .sIcon = 1,
                                                                          .sRank = m.rank,
                                                                          .sPosX = at.first,
                                                                          .sPosY = at.second,
                                                                          .nCurServerGroup = 1,
                                                                          .szName = m.name}));
        }
        // Counts this page's members only, and is taken after the loop has filled them in.
        vo.sCount = static_cast<uint32_t>(vo.stInfo.size());
        connection.send(FrameWriter(ALLIANCE_MARKETPLACE).raw(game::FieldsWrite::bytesOf(vo)).bytes());
    });
}

}  // namespace testpeer
