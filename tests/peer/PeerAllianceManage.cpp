/*
 * Puts a second settings handler in front of the one the alliance installed and keeps the first
 * for whatever it does not decide itself. The description and the recruiting flag are changed
 * directly in the PeerAlliance and answered with its settings; a rename is only screened for taken
 * names before it is passed on. A separate helper sets up a led alliance with a fixed roster.
 */
#include "peer/PeerAllianceManage.h"

#include <string>

#include "peer/PeerAlliance.h"
#include "peer/PeerConnection.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t ALLIANCE_CREATE = 5100;

// The settings request's fields that these answers read.
struct Settings {
    uint16_t action = 0;
    uint32_t data1 = 0;
    std::string initials, name, text;
};

// Reads the body strictly in wire order. The text's length comes before the three fixed-width
// strings but applies to the text after them, so it is kept until then. Fields these answers do
// not use are still read, or the later ones would shift.
Settings read(const ReceivedFrame& frame) {
    WireReader body(frame.body());
    Settings s;
    s.action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    s.data1 = body.u32();
    body.u32();
    body.u16();
    const uint16_t length = body.u16();
    s.initials = body.fixedStr(8);
    s.name = body.fixedStr(32);
    body.fixedStr(64);
    s.text = body.fixedStr(length);
    body.expectEnd();
    return s;
}

}  // namespace

void PeerAllianceManage::serveSettings(TestPeer& peer, PeerAlliance& alliance) {
    // The current handler has to be fetched before setHandler replaces it; the lambda keeps its
    // own copy. The alliance is held by reference and must outlive the handler.
    TestPeer::Handler own = peer.handler(Role::Game, ALLIANCE_CREATE);
    peer.setHandler(
        Role::Game, ALLIANCE_CREATE,
        [own, &alliance](PeerConnection& connection, const ReceivedFrame& frame) {
            // A throwaway reader looks at the action alone, so the frame reaches the alliance's
            // handler whole.
            const uint16_t action = WireReader(frame.body()).u16();
            if (action != ANNOUNCE_SET && action != RECRUIT_SET && action != RENAME) {
                if (own) own(connection, frame);
                return;
            }
            const Settings s = read(frame);
            if (action == RENAME) {
                // One match is enough for the refusal, even when the other field is new.
                if (s.name == TAKEN_NAME || s.initials == TAKEN_INITIALS)
                    connection.send(alliance.settingsAnswer(action, NAME_TAKEN));
                else if (own)
                    own(connection, frame);
                return;
            }
            // Rank 4 may set the description but gets NO_RIGHT for recruiting, which takes rank 5.
            // A player without an alliance gets NO_RIGHT for both, whatever its rank. The change
            // is made before the answer is built, so the answer shows the new settings.
            const uint32_t needed = action == RECRUIT_SET ? PeerAlliance::LEADER : PeerAlliance::INVITE_RANK;
            const bool allowed = alliance.ownAlliance() != 0 && alliance.rank >= needed;
            if (allowed && action == ANNOUNCE_SET) alliance.announcement = s.text;
            if (allowed && action == RECRUIT_SET) alliance.recruit = s.data1;
            connection.send(alliance.settingsAnswer(action, allowed ? 0 : PeerAlliance::NO_RIGHT));
        });
}

void PeerAllianceManage::leadWithRoster(TestPeer& peer, PeerAlliance& alliance) {
    auto& cities = peer.options().account.cities;
    if (!cities.empty()) cities.front().allianceId = OWN_ALLIANCE;
    alliance.rank = PeerAlliance::LEADER;
    // Replaces any earlier members. The ranks run 1, 4, 2, 3, 4, 1, so a list that shows them by
    // rank has to sort them itself.
    alliance.members = {{8005, 1, 4000, "Edric"},   {8002, 4, 30000, "Brenna"}, {8004, 2, 9000, "Dalla"},
                        {8003, 3, 21000, "Corwin"}, {8006, 4, 26000, "Faye"},   {8007, 1, 3000, "Gunnar"}};
}

}  // namespace testpeer
