#include "peer/PeerAllianceServices.h"

#include <algorithm>

#include "peer/PeerAlliance.h"
#include "peer/PeerPaging.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t HELP_QUERY = 1, HELP_ONE = 3, HELP_REMOVED = 4, HELP_ALL = 5;
constexpr uint16_t GIFT_QUERY = 1, GIFT_OPEN = 2, GIFT_DELETE = 3, GIFT_CLEAR = 4, GIFT_NEW = 5;

void writeHelp(FrameWriter& f, const PeerAllianceServices::Help& h) {
    f.u64(h.id).u32(h.user).u32(h.type).u32(h.data1).u32(h.data2).u16(h.need).u16(h.did).fixedStr(h.name, 32);
}

void writeGift(FrameWriter& f, const PeerAllianceServices::Gift& g) {
    f.u32(g.id).u16(1).u16(g.state).u32(g.row).u32(0).u32(g.expires);
    f.u32(1).u32(g.item).u32(g.count).u32(0).u32(0);
    f.u32(0).u32(0).u32(0).u32(0).u32(0);
    f.u32(g.exp);
}

}  // namespace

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

void PeerAllianceServices::giveSampleAccount(uint32_t nowSeconds) {
    helps = {{9101, 8002, 1, 1, 5, 5, 2, "Brenna"},
             {9102, 8003, 2, 101, 2, 4, 0, "Corwin"},
             {9103, 8004, 3, 0, 0, 3, 1, "Dalla"},
             {9104, _world.ownCity(), 1, 2, 3, 5, 0, _world.ownName()}};
    contribution = 4;
    gifts = {{501, 1, 0, nowSeconds + 86400, 700027, 1, 10}, {502, 1, 1, nowSeconds + 3600, 700010, 2, 20}};
    giftExp = 300;
    positions = {
        {8001, {310, 220}}, {8002, {312, 226}}, {8003, {305, 218}}, {8004, {330, 240}}, {8005, {299, 201}}};
}

void PeerAllianceServices::pushGift(const Gift& gift) {
    gifts.push_back(gift);
    FrameWriter f(ALLIANCE_GIFT);
    f.u16(GIFT_NEW).u16(0).u32(_world.giftLevel).u32(giftExp).u32(levelExp).u32(0).u32(1);
    writeGift(f, gift);
    _peer.sendTo(Role::Game, f.bytes());
}

void PeerAllianceServices::answerHelp(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    if (body.u32() != 0 || body.u32() != 0) throw WireError("a help request carries zero points");
    const uint64_t id = body.u64();
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    auto head = [&](uint16_t act, uint16_t result) {
        FrameWriter f = PeerRequest::reply(ALLIANCE_HELP, act, result);
        f.u32(contribution).u32(contributionLimit);
        return f;
    };
    auto refuse = [&](uint16_t result) { connection.send(head(action, result).bytes()); };
    if (_world.ownAlliance() == 0) return refuse(PeerAlliance::NO_SUCH);
    const uint32_t own = _world.ownCity();
    if (action == HELP_QUERY) {
        sendPages<Help>(helps, perPage, [&](uint16_t result, const std::vector<Help>& page) {
            FrameWriter f = head(HELP_QUERY, result);
            f.u64(0).u32(static_cast<uint32_t>(page.size()));
            for (const Help& h : page) writeHelp(f, h);
            connection.send(f.bytes());
        });
        return;
    }
    if (action == HELP_ONE) {
        auto it = std::find_if(helps.begin(), helps.end(), [id](const Help& h) { return h.id == id; });
        if (it == helps.end()) return refuse(PeerAlliance::NO_SUCH);
        if (it->user == own || contribution >= contributionLimit) return refuse(PeerAlliance::NO_RIGHT);
        Help helped = *it;
        ++helped.did;
        ++contribution;
        helps.erase(it);
        FrameWriter f = head(HELP_ONE, 0);
        f.u64(id).u32(1);
        writeHelp(f, helped);
        return connection.send(f.bytes());
    }
    if (action == HELP_ALL) {
        std::vector<Help> kept, helped;
        for (const Help& h : helps) (h.user == own ? kept : helped).push_back(h);
        if (helped.empty()) return refuse(PeerAlliance::NO_SUCH);
        contribution =
            std::min<uint32_t>(contributionLimit, contribution + static_cast<uint32_t>(helped.size()));
        helps = kept;
        FrameWriter f = head(HELP_ALL, 0);
        f.u64(0).u32(static_cast<uint32_t>(kept.size()));
        for (const Help& h : kept) writeHelp(f, h);
        connection.send(f.bytes());
        // The helped requests leave the player's board one by one.
        for (const Help& h : helped) {
            FrameWriter removed = head(HELP_REMOVED, 0);
            removed.u64(h.id).u32(0);
            connection.send(removed.bytes());
        }
        return;
    }
    refuse(PeerAlliance::NOT_SUPPORTED);
}

void PeerAllianceServices::answerGift(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t wanted = body.u32();
    if (body.u32() != 0 || body.u32() != 0) throw WireError("a gift request carries no experience");
    const uint32_t id = body.u32();
    if (body.u32() != 0) throw WireError("a gift request carries no gifts");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    auto head = [&](uint16_t result, uint32_t giftId, uint32_t count) {
        FrameWriter f = PeerRequest::reply(ALLIANCE_GIFT, action, result);
        f.u32(_world.giftLevel).u32(giftExp).u32(levelExp).u32(giftId).u32(count);
        return f;
    };
    auto refuse = [&](uint16_t result) {
        connection.send(PeerRequest::reply(ALLIANCE_GIFT, action, result).bytes());
    };
    if (_world.ownAlliance() == 0) return refuse(PeerAlliance::NO_SUCH);
    if (action == GIFT_QUERY) {
        if (wanted == 0) throw WireError("a gift list asks for some gifts");
        const std::vector<Gift> listed(gifts.begin(), gifts.begin() + std::min<size_t>(wanted, gifts.size()));
        sendPages<Gift>(listed, perPage, [&](uint16_t result, const std::vector<Gift>& page) {
            FrameWriter f = head(result, 0, static_cast<uint32_t>(page.size()));
            for (const Gift& g : page) writeGift(f, g);
            connection.send(f.bytes());
        });
        return;
    }
    if (action == GIFT_CLEAR) {
        gifts.clear();
        return connection.send(head(0, 0, 0).bytes());
    }
    if (action != GIFT_OPEN && action != GIFT_DELETE) return refuse(PeerAlliance::NOT_SUPPORTED);
    auto it = std::find_if(gifts.begin(), gifts.end(), [id](const Gift& g) { return g.id == id; });
    if (it == gifts.end()) return refuse(PeerAlliance::NO_SUCH);
    if (action == GIFT_OPEN) {
        if (it->state != 0) return refuse(PeerAlliance::ALREADY);
        it->state = 1;
        giftExp += it->exp;
        FrameWriter f = head(0, id, 1);
        writeGift(f, *it);
        return connection.send(f.bytes());
    }
    // Only an opened or expired gift can be deleted.
    if (it->state == 0) return refuse(PeerAlliance::NO_RIGHT);
    gifts.erase(it);
    connection.send(head(0, id, 0).bytes());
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
        FrameWriter f(ALLIANCE_MARKETPLACE);
        f.u16(result).u16(static_cast<uint32_t>(page.size()));
        for (const PeerAlliance::Member& m : page) {
            const auto at = positions.count(m.id) ? positions.at(m.id) : std::pair<uint16_t, uint16_t>{0, 0};
            f.u32(m.id).u16(1).u16(m.rank).u16(at.first).u16(at.second).u32(1).fixedStr(m.name, 32);
        }
        connection.send(f.bytes());
    });
}

}  // namespace testpeer
