/*
 * Answers alliance list and name search requests from the public `alliances` vector, which the
 * owner fills, for instance with sampleWorld(). Each answer reads its request to the end and
 * throws on a wrong layout before it asks for the login, then gathers pointers to the matching
 * entries in vector order and turns them into wire records. Nothing is copied or remembered
 * between requests, so a change to `alliances` shows in the next answer.
 */
#include "peer/PeerAlliances.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/module/alliance/net/AllianceList.h"
#include "game/module/alliance/net/AllianceListRespond.h"
#include "game/module/alliance/net/AllianceSearch.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerPaging.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {
constexpr uint16_t ALLIANCE_SEARCH = 5085, ALLIANCE_LIST = 5107, ALLIANCE_LIST_RESPOND = 5108;
}

// The handlers hold `this`, so the object has to stay alive and in place for as long as the peer
// may call them.
PeerAlliances::PeerAlliances(TestPeer& peer) {
    peer.setHandler(Role::Game, ALLIANCE_LIST,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerList(c, f); });
    peer.setHandler(Role::Game, ALLIANCE_SEARCH,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerSearch(c, f); });
}

std::vector<PeerAlliances::Alliance> PeerAlliances::sampleWorld() {
    std::vector<Alliance> world = {
        {41, 5, 2, 0, "WLF", "Wolves", "Aldric", "Hold the river", 3, 310, 52000},
        {42, 3, 1, 1, "RVN", "Ravens", "Mirela", "0", 2, 95, 18000},
        {43, 40, 0, 1, "FUL", "Fullhall", "Hagen", "No room left", 1, 4000000000ULL, 9000000000ULL},
        {44, 12, 3, 0, "NOE", "Noemblem", "Ilse", "Our badge is lost", 99, 40, 7000}};
    // Twenty-one more, every third closed, so that the list runs to three pages.
    for (uint32_t i = 0; i < 21; ++i) {
        const std::string n = std::to_string(i + 1);
        // For i = 20 this gives id 65, 24 members, gift level 1 + 20 % 6 = 3, closed (20 % 3 ==
        // 2), icon 1, 2100 kills and 21000 power.
        world.push_back({45 + i, static_cast<uint16_t>(4 + i), static_cast<uint16_t>(1 + i % 6),
                         static_cast<uint16_t>(i % 3 == 2 ? 1 : 0), "A" + n, "Alliance " + n, "Leader " + n,
                         "Band " + n, static_cast<uint16_t>(1 + i % 2), 100u * (i + 1), 1000u * (i + 1)});
    }
    return world;
}

void PeerAlliances::answerList(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint32_t wanted = body.u32();
    if (body.u16() != 0) throw WireError("a list request carries result 0");
    // The count is read first and sizes the vector; the loop then takes exactly that many ids, and
    // expectEnd() catches a count that is too small for the body.
    std::vector<uint32_t> held(body.u16());
    for (uint32_t& id : held) id = body.u32();
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // With 10 wanted and 41 and 42 held, the ids 43 to 52 are listed; 0 wanted lists none.
    std::vector<const Alliance*> listed;
    for (const Alliance& a : alliances)
        if (listed.size() < wanted && std::find(held.begin(), held.end(), a.id) == held.end())
            listed.push_back(&a);
    game::AllianceListReceiveVo reply;
    reply.nData = static_cast<uint32_t>(listed.size());
    // The reply announces how many entries the list frame right after it holds, so both take their
    // number from `listed`.
    connection.send(FrameWriter(ALLIANCE_LIST).raw(game::FieldsWrite::bytesOf(reply)).bytes());
    game::AllianceListRespondReceiveVo list;
    list.sFlag = 1;
    list.sCount = static_cast<uint32_t>(listed.size());
    // The total counts every alliance, the held ones included, and not just those sent.
    list.nTotalCount = static_cast<uint32_t>(alliances.size());
    for (const Alliance* a : listed)
        list.stInfo.push_back({static_cast<int32_t>(a->id), a->members, a->giftLevel, 0, a->recruit,
                               game::UInt64::fromValue(a->kills), game::UInt64::fromValue(a->power), 0,
                               a->icon, a->initials, a->name, a->leader, a->headLine});
    connection.send(FrameWriter(ALLIANCE_LIST_RESPOND).raw(game::FieldsWrite::bytesOf(list)).bytes());
}

void PeerAlliances::answerSearch(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    if (body.u16() != 0 || body.u16() != 0) throw WireError("a search carries result and count 0");
    const std::string name = body.fixedStr(32);
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // The search is case-sensitive and matches anywhere in the name. An empty text is ruled out
    // first, because find() would report it in every name.
    std::vector<const Alliance*> found;
    for (const Alliance& a : alliances)
        if (!name.empty() && a.name.find(name) != std::string::npos) found.push_back(&a);
    sendPages<const Alliance*>(
        found, perPage, [&](uint16_t result, const std::vector<const Alliance*>& page) {
            game::AllianceSearchReceiveVo answer;
            // The count is that of this page alone; the result word ahead of the body tells
            // whether more pages follow.
            answer.sCount = static_cast<int16_t>(page.size());
            answer.szName = name;
            for (const Alliance* a : page)
                answer.stInfo.push_back({a->id, a->icon, a->members, a->recruit, 0, a->giftLevel,
                                         game::UInt64::fromValue(a->power), game::UInt64::fromValue(a->kills),
                                         a->initials, a->leader, a->name, a->headLine});
            FrameWriter f(ALLIANCE_SEARCH);
            connection.send(f.u16(result).raw(game::FieldsWrite::bytesOf(answer)).bytes());
        });
}

}  // namespace testpeer
