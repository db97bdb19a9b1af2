#include "peer/PeerAlliances.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/module/alliance/net/AllianceSearch.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerPaging.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {
constexpr uint16_t ALLIANCE_SEARCH = 5085, ALLIANCE_LIST = 5107, ALLIANCE_LIST_RESPOND = 5108;
}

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
    std::vector<uint32_t> held(body.u16());
    for (uint32_t& id : held) id = body.u32();
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    std::vector<const Alliance*> listed;
    for (const Alliance& a : alliances)
        if (listed.size() < wanted && std::find(held.begin(), held.end(), a.id) == held.end())
            listed.push_back(&a);
    FrameWriter reply(ALLIANCE_LIST);
    reply.u32(static_cast<uint32_t>(listed.size())).u16(0);
    connection.send(reply.bytes());
    FrameWriter list(ALLIANCE_LIST_RESPOND);
    list.u16(1).u16(static_cast<uint16_t>(listed.size())).u32(static_cast<uint32_t>(alliances.size()));
    for (const Alliance* a : listed) {
        list.u32(a->id).u16(a->members).u16(a->giftLevel).u16(0).u16(a->recruit);
        list.u64(a->kills).u64(a->power).u16(0).u16(a->icon);
        list.fixedStr(a->initials, 8).fixedStr(a->name, 32).fixedStr(a->leader, 32).fixedStr(a->headLine, 32);
    }
    connection.send(list.bytes());
}

void PeerAlliances::answerSearch(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    if (body.u16() != 0 || body.u16() != 0) throw WireError("a search carries result and count 0");
    const std::string name = body.fixedStr(32);
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    std::vector<const Alliance*> found;
    for (const Alliance& a : alliances)
        if (!name.empty() && a.name.find(name) != std::string::npos) found.push_back(&a);
    sendPages<const Alliance*>(
        found, perPage, [&](uint16_t result, const std::vector<const Alliance*>& page) {
            game::AllianceSearchReceiveVo answer;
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
