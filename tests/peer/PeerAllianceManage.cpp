#include "peer/PeerAllianceManage.h"

#include <string>

#include "peer/PeerAlliance.h"
#include "peer/PeerConnection.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t ALLIANCE_CREATE = 5100;

}  // namespace

void PeerAllianceManage::serveSettings(TestPeer& peer, PeerAlliance& alliance) {
    TestPeer::Handler own = peer.handler(Role::Game, ALLIANCE_CREATE);
    peer.setHandler(
        Role::Game, ALLIANCE_CREATE,
        [own, &alliance](PeerConnection& connection, const ReceivedFrame& frame) {
            WireReader body(frame.body());
            const uint16_t action = body.u16();
            if (action != ANNOUNCE_SET && action != RECRUIT_SET) {
                if (own) own(connection, frame);
                return;
            }
            if (body.u16() != 0) throw WireError("the result word must be 0");
            const uint32_t setting = body.u32();
            body.u32();
            body.u16();
            const uint16_t length = body.u16();
            body.fixedStr(8 + 32 + 64);
            const std::string text = body.fixedStr(length);
            body.expectEnd();
            const uint32_t needed = action == RECRUIT_SET ? PeerAlliance::LEADER : PeerAlliance::INVITE_RANK;
            const bool allowed = alliance.ownAlliance() != 0 && alliance.rank >= needed;
            if (allowed && action == ANNOUNCE_SET) alliance.announcement = text;
            if (allowed && action == RECRUIT_SET) alliance.recruit = setting;
            FrameWriter f(ALLIANCE_CREATE);
            f.u16(action).u16(allowed ? 0 : PeerAlliance::NO_RIGHT);
            if (allowed) {
                f.u32(alliance.recruit).u32(alliance.language).u16(alliance.icon);
                f.u16(static_cast<uint32_t>(alliance.announcement.size()));
                f.fixedStr(alliance.initials, 8).fixedStr(alliance.name, 32).fixedStr(alliance.headline, 64);
                f.raw(std::span(reinterpret_cast<const uint8_t*>(alliance.announcement.data()),
                                alliance.announcement.size()));
            }
            connection.send(f.bytes());
        });
}

void PeerAllianceManage::leadWithRoster(TestPeer& peer, PeerAlliance& alliance) {
    auto& cities = peer.options().account.cities;
    if (!cities.empty()) cities.front().allianceId = OWN_ALLIANCE;
    alliance.rank = PeerAlliance::LEADER;
    alliance.members = {{8005, 1, 4000, "Edric"},   {8002, 4, 30000, "Brenna"}, {8004, 2, 9000, "Dalla"},
                        {8003, 3, 21000, "Corwin"}, {8006, 4, 26000, "Faye"},   {8007, 1, 3000, "Gunnar"}};
}

}  // namespace testpeer
