/*
 * Answers five queries about the player's own alliance from the state held in a PeerAlliance,
 * which the answers read but do not change. The constructor routes each protocol to one method. A
 * method takes the request body apart to its end, then requires the login, then decides between a
 * refusal and an answer, so a malformed body is reported before a missing login or alliance. The
 * main page and the profile go out as one frame; members, requests and sign-ups are cut into pages
 * of perPage entries, each page a frame with its own result word.
 */
#include "peer/PeerAllianceLists.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/module/alliance/net/AllianceItemSign.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/net/AllianceMemberList.h"
#include "game/module/alliance/net/AllianceProfile.h"
#include "game/module/alliance/net/AllianceRequestList.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerPaging.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t ALLIANCE_SIDE = 1, USER_SIDE = 2;
constexpr uint16_t WISH_LIST = 1, COST_RECORD = 2, BOUGHT_RECORD = 3, SINGLE_GOOD = 4;

// A refusal: the result alone for the lists that open with it, else behind the action.
void refuse(PeerConnection& connection, uint16_t protocol, std::optional<uint16_t> action = std::nullopt) {
    // The layout must match what the protocol's accepted answer opens with. A refused main page is
    // the word 1 alone, while a refused request list for action 3 is the words 3 and 1.
    FrameWriter f(protocol);
    if (action) f.u16(*action);
    f.u16(PeerAlliance::NO_SUCH);
    connection.send(f.bytes());
}

// Callers run this after expectEnd, so the login is judged only for a request whose layout already
// held.
void requireLogin(const PeerConnection& connection) {
    if (!connection.loggedIn) throw WireError("request before the login");
}

// The player and the other members, the player first.
std::vector<PeerAlliance::Member> everyMember(const PeerAlliance& world) {
    // The world's member list leaves the player out, so the player is added here under its city id
    // and with power 0. Totals over this list therefore count the other members' power alone,
    // while the member count includes the player. With the six members of
    // PeerAllianceManage::leadWithRoster that gives 7 members and a power of 93000.
    std::vector<PeerAlliance::Member> all = {{world.ownCity(), world.rank, 0, world.ownName()}};
    all.insert(all.end(), world.members.begin(), world.members.end());
    return all;
}

}  // namespace

// The handlers stored in the peer hold this object's address, and the object holds references to
// the peer and the world. It must therefore live as long as the peer may still deliver one of
// these requests.
PeerAllianceLists::PeerAllianceLists(TestPeer& peer, PeerAlliance& world) : _peer(peer), _world(world) {
    auto bind = [&](uint16_t protocol,
                    void (PeerAllianceLists::*answer)(PeerConnection&, const ReceivedFrame&)) {
        peer.setHandler(Role::Game, protocol,
                        [this, answer](PeerConnection& c, const ReceivedFrame& f) { (this->*answer)(c, f); });
    };
    bind(ALLIANCE_MAIN, &PeerAllianceLists::answerMain);
    bind(ALLIANCE_MEMBER_LIST, &PeerAllianceLists::answerMembers);
    bind(ALLIANCE_REQUEST_LIST, &PeerAllianceLists::answerRequests);
    bind(ALLIANCE_ITEM_SIGN, &PeerAllianceLists::answerSignUps);
    bind(ALLIANCE_PROFILE, &PeerAllianceLists::answerProfile);
}

// Installs the same answer the constructor bound for this protocol, so it has to be called after
// the other handler was set; the later installation is the one that counts.
void PeerAllianceLists::answerItemSigns() {
    _peer.setHandler(Role::Game, ALLIANCE_ITEM_SIGN,
                     [this](PeerConnection& c, const ReceivedFrame& f) { answerSignUps(c, f); });
}

void PeerAllianceLists::answerMain(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    for (size_t i = 0; i < 160; ++i)
        if (body.u8() != 0) throw WireError("the main page is asked for with zeros");
    body.expectEnd();
    requireLogin(connection);
    // This protocol has no action word, so the refusal is the result alone.
    if (_world.ownAlliance() == 0) return refuse(connection, ALLIANCE_MAIN);
    const auto all = everyMember(_world);
    uint64_t power = 0;
    std::string leader;
    for (const auto& m : all) {
        power += m.power;
        // The name stays empty when nobody holds the leader's rank, and the last holder wins if
        // there are several. The player takes part too, being in the list with its own rank.
        if (m.rank == PeerAlliance::LEADER) leader = m.name;
    }
    game::AllianceMainReceiveVo page;
    page.sMemberCount = static_cast<uint32_t>(all.size());
    page.sGiftLev = _world.giftLevel;
    page.sRank = _world.rank;
    page.nTotalHonor = _world.honor;
    page.i64TotalFC = game::UInt64::fromValue(power);
    page.szLeaderName = leader;
    // An empty headline goes out as "0" here, whereas the profile sends the headline as it is
    // stored.
    page.szHeadline = _world.headline.empty() ? "0" : _world.headline;
    page.szAllianceName = _world.name;
    FrameWriter f(ALLIANCE_MAIN);
    f.u16(0).raw(game::FieldsWrite::bytesOf(page));
    connection.send(f.bytes());
}

void PeerAllianceLists::answerMembers(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    if (body.u16() != 0 || body.u16() != 0) throw WireError("result and count must be 0");
    const uint32_t alliance = body.u32();
    body.expectEnd();
    requireLogin(connection);
    // Zero is refused on its own because ownAlliance() is also 0 for a player without an alliance;
    // the comparison alone would let such a query through.
    if (alliance == 0 || alliance != _world.ownAlliance()) return refuse(connection, ALLIANCE_MEMBER_LIST);
    sendPages<PeerAlliance::Member>(everyMember(_world), perPage, [&](uint16_t result, const auto& page) {
        game::AllianceMemberListReceiveVo members;
        // The count is that of this page, not of the whole alliance: 7 members at 2 a page give
        // counts of 2, 2, 2 and 1.
        members.sCount = static_cast<uint32_t>(page.size());
        members.idData = alliance;
        for (const auto& m : page)
            members.stMember.push_back({m.id, m.rank, game::UInt64::fromValue(m.power), m.name});
        FrameWriter f(ALLIANCE_MEMBER_LIST);
        connection.send(f.u16(result).raw(game::FieldsWrite::bytesOf(members)).bytes());
    });
}

void PeerAllianceLists::answerRequests(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0 || body.u16() != 0) throw WireError("result and count must be 0");
    body.expectEnd();
    requireLogin(connection);
    const bool allianceSide = action == ALLIANCE_SIDE;
    // Only the alliance's side needs an alliance. The player's own applications and invitations
    // can be listed without one, which is when they matter for joining. An unknown action is
    // refused with its own number echoed.
    if ((!allianceSide && action != USER_SIDE) || (allianceSide && _world.ownAlliance() == 0))
        return refuse(connection, ALLIANCE_REQUEST_LIST, action);
    const auto& list = allianceSide ? _world.allianceRequests : _world.userRequests;
    sendPages<PeerAlliance::Request>(list, perPage, [&](uint16_t result, const auto& page) {
        game::AllianceRequestListReceiveVo requests;
        for (const auto& r : page)
            requests.stInfo.push_back({r.id, r.face, r.type, r.members, game::UInt64::fromValue(r.power),
                                       game::UInt64::fromValue(r.kills), r.name, r.signature,
                                       r.allianceName});
        FrameWriter f(ALLIANCE_REQUEST_LIST);
        // The action stands before the result in each page, as it does in this protocol's refusal.
        connection.send(f.u16(action).u16(result).raw(game::FieldsWrite::bytesOf(requests)).bytes());
    });
}

void PeerAllianceLists::answerSignUps(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    const uint32_t count = body.u32();
    std::vector<PeerAlliance::Wish> goods;
    for (uint32_t i = 0; i < count; ++i) {
        // The braces matter: list initialization evaluates the four reads from left to right, so
        // they fill type, data1, data2 and configCount in wire order. Function arguments would
        // give no such guarantee.
        PeerAlliance::Wish good{body.u32(), body.u32(), body.u32(), body.u32(), {}};
        if (body.u32() != 0 || body.u32() != 0) throw WireError("a queried good has no count and no time");
        goods.push_back(good);
    }
    body.expectEnd();
    requireLogin(connection);
    // The action and the number of goods must fit together: a wish list or a record is asked for
    // with no goods, a single good with exactly one. Action 1 with one good, or action 4 with two,
    // matches none of the three and is refused.
    const bool wishList = action == WISH_LIST && goods.empty();
    const bool singleGood = action == SINGLE_GOOD && goods.size() == 1;
    const bool record = (action == COST_RECORD || action == BOUGHT_RECORD) && goods.empty();
    if (_world.ownAlliance() == 0 || (!wishList && !singleGood && !record))
        return refuse(connection, ALLIANCE_ITEM_SIGN, action);
    // Records and sign-ups share one line type so that one paging call serves all actions. For a
    // record the loop below adds nothing, since wishList and singleGood are both false. A sign-up
    // becomes a line with time 0 and the signer as its name.
    std::vector<PeerAlliance::Record> lines;
    if (record) lines = action == COST_RECORD ? _world.costRecord : _world.boughtRecord;
    for (const auto& w : _world.wishes)
        if (wishList || (singleGood && w.type == goods[0].type && w.data1 == goods[0].data1 &&
                         w.data2 == goods[0].data2 && w.configCount == goods[0].configCount))
            lines.push_back({w.type, w.data1, w.data2, w.configCount, 0, w.signer});
    sendPages<PeerAlliance::Record>(lines, perPage, [&](uint16_t result, const auto& page) {
        game::AllianceItemSignReceiveVo signs;
        for (const auto& l : page)
            signs.stInfo.push_back({l.type, l.data1, l.data2, l.configCount, 1, l.time, l.name});
        FrameWriter f(ALLIANCE_ITEM_SIGN);
        connection.send(f.u16(action).u16(result).raw(game::FieldsWrite::bytesOf(signs)).bytes());
    });
}

void PeerAllianceLists::answerProfile(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    // Six zero words and the alliance id take 12 + 4 = 16 of the body's 188 bytes, which leaves
    // 172 zero bytes for the loop after the id.
    for (int i = 0; i < 6; ++i)
        if (body.u16() != 0) throw WireError("the profile query's numbers must be 0");
    const uint32_t alliance = body.u32();
    for (size_t i = 0; i < 188 - 16; ++i)
        if (body.u8() != 0) throw WireError("the profile query carries the alliance id alone");
    body.expectEnd();
    requireLogin(connection);
    if (alliance == 0 || alliance != _world.ownAlliance()) return refuse(connection, ALLIANCE_PROFILE);
    const auto all = everyMember(_world);
    uint64_t power = 0;
    // Starts at the player, so a world without a leader still names someone. The pointer refers
    // into the local list, which must stay alive and unchanged until the id and name are copied
    // below.
    const PeerAlliance::Member* leader = &all.front();
    for (const auto& m : all) {
        power += m.power;
        if (m.rank == PeerAlliance::LEADER) leader = &m;
    }
    // The server's word for no announcement is "0".
    const std::string announcement = _world.announcement.empty() ? "0" : _world.announcement;
    game::AllianceProfileReceiveVo profile;
    profile.sIcon = _world.icon;
    profile.sGiftLev = _world.giftLevel;
    profile.sMemberCount = static_cast<uint32_t>(all.size());
    profile.sLanguage = _world.language;
    // The length is that of the text actually sent, so an empty announcement counts 1 for its "0".
    // It is in bytes, not characters.
    profile.sCount = static_cast<uint32_t>(announcement.size());
    profile.idAlliance = alliance;
    profile.i64TotalFC = game::UInt64::fromValue(power);
    profile.i64TotalPower = game::UInt64::fromValue(power);
    profile.idLeader = leader->id;
    profile.szLeaderName = leader->name;
    profile.szInitials = _world.initials;
    profile.szAllianceName = _world.name;
    profile.szHeadline = _world.headline;
    profile.announceContent = announcement;
    FrameWriter f(ALLIANCE_PROFILE);
    f.u16(0).raw(game::FieldsWrite::bytesOf(profile));
    connection.send(f.bytes());
}

}  // namespace testpeer
