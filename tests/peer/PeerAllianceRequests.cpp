/*
 * Fills a PeerAlliance from the players of a PeerRankings and sets what follows a founding. The
 * players are copied once, so later changes to the rankings do not reach the alliance; the
 * founding callback runs later and works on the alliance by reference.
 */
#include "peer/PeerAllianceRequests.h"

#include "peer/PeerAlliance.h"
#include "peer/PeerConnection.h"
#include "peer/PeerFrames.h"
#include "peer/PeerRankings.h"

namespace testpeer {

namespace {

// The small action that reports the player's alliance and rank.
constexpr uint16_t ALLIANCE_ID_PUSH = 8;
// The alliance of the searchable players who carry initials.
constexpr uint32_t OTHER_ALLIANCE = 77;

}  // namespace

void PeerAllianceRequests::giveSampleAccount(PeerAlliance& alliance, const PeerRankings& rankings) {
    for (const PeerRankings::Player& p : rankings.players) {
        // The same id is entered in both maps: this one tells whether the player has an alliance,
        // invitable what its invitation entry shows.
        alliance.players[p.id] = p.initials.empty() ? 0 : OTHER_ALLIANCE;
        PeerAlliance::Request invited;
        invited.id = p.id;
        invited.face = static_cast<uint16_t>(p.lookFace);
        invited.power = p.power;
        invited.kills = p.kills;
        invited.name = p.name;
        invited.signature = p.signature;
        alliance.invitable[p.id] = invited;
    }
    alliance.players[APPLICANT] = 0;
    // Replaces any earlier callback. The push goes out before the application is stored, and each
    // founding adds one more application.
    alliance.founded = [&alliance](PeerConnection& connection) {
        connection.send(PeerFrames::smallAction(ALLIANCE_ID_PUSH, 0,
                                                {PeerAlliance::CREATED_ALLIANCE, PeerAlliance::LEADER}));
        alliance.allianceRequests.push_back(
            {APPLICANT, 2, 1, 0, 6400, 21, APPLICANT_NAME, "Let me join", ""});
    };
}

}  // namespace testpeer
