#include "peer/PeerAlliance.h"

#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t APPLY = 1, INVITE = 3;

std::vector<uint8_t> memberFrame(uint16_t action, uint16_t result, uint32_t id) {
    FrameWriter f(PeerAlliance::ALLIANCE_MEMBER);
    // A refusal carries the id too, and ends there.
    f.u16(action).u16(result).u32(id);
    if (result == 0) f.u32(0).u32(0).u32(0).u32(0);
    return f.bytes();
}

}  // namespace

PeerAlliance::PeerAlliance(TestPeer& peer) : _peer(peer) {
    peer.setHandler(Role::Game, ALLIANCE_MEMBER,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerMember(c, f); });
}

uint32_t PeerAlliance::ownAlliance() const {
    const auto& cities = _peer.options().account.cities;
    return cities.empty() ? 0 : cities.front().allianceId;
}

void PeerAlliance::answerMember(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    const uint32_t id = body.u32();
    for (int i = 0; i < 4; ++i)
        if (body.u32() != 0) throw WireError("the four values must be 0");
    body.expectEnd();
    if (!connection.loggedIn) throw WireError("request before the login");
    auto refuse = [&](uint16_t result) { connection.send(memberFrame(action, result, id)); };
    switch (action) {
        case APPLY:
            if (!alliances.count(id)) return refuse(NO_SUCH);
            if (ownAlliance() != 0) return refuse(IN_ALLIANCE);
            if (!applications.insert(id).second) return refuse(ALREADY);
            return connection.send(memberFrame(action, 0, id));
        case INVITE: {
            auto player = players.find(id);
            if (player == players.end()) return refuse(NO_SUCH);
            if (ownAlliance() == 0 || rank < INVITE_RANK) return refuse(NO_RIGHT);
            if (player->second != 0) return refuse(IN_ALLIANCE);
            if (!invitations.insert(id).second) return refuse(ALREADY);
            return connection.send(memberFrame(action, 0, id));
        }
        default:
            return refuse(NOT_SUPPORTED);
    }
}

}  // namespace testpeer
