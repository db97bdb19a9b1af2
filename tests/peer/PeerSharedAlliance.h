#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "peer/PeerOptions.h"
#include "peer/TestPeer.h"

namespace testpeer {

class PeerPlayerState;
struct SampleWorld;

// Two accounts, each served by a peer and a sample world of its own, in one
// alliance world: what one player does in the alliance that the other must
// see reaches the other's world and is pushed to the other's client, as the
// game server pushes it. Every record keeps one keeper. A player's membership
// and rank are its own world's (its city's alliance and `PeerAlliance::rank`);
// an alliance, its settings and its applications are its founder's world's,
// as the founder's requests leave them; a help request is the board's of the
// member who may help. The other world
// holds only what the other player is shown of them (the join list's entry,
// the member rows, the own application), written when they change.
//
// Served: a founding lists the alliance, closed, for the other player (past
// the first page of its join list); an application to it files the request
// with the founder and pushes the applicants' badge (tip 102); its acceptance
// makes the other player a member (the 5008 push, action 8) and puts each
// member's city, with its market, on the other's map; a building job's help
// request joins the board of the member who may help (tip 104), and a help
// from there comes off the job (5082 action 9); a trade march to the other
// member's city brings its load to that member (5004 push); the lead handed
// over pushes the new rank; a member who leaves is told it has no alliance
// (5008 action 8) and leaves the other's member rows.
//
// Rallies: a member leads one against the rally target (`RALLY_TARGET`, a
// city of no alliance on both maps); the rally is its starter's world's, and
// the other member's world shows it (its war lists, its marches; the war
// badge, tip 105, pushed). The other member joins it as any rally, and its
// march is then kept with the rally too, whose starter is told it changed
// (5214 action 6).
class PeerSharedAlliance {
public:
    // The second account: another player name, password, player and city.
    static constexpr const char* SECOND_ACCOUNT = "ally";
    static PeerAccount secondAccount();
    // How long one ally's help takes off a job, in seconds.
    static constexpr uint32_t HELP_SECONDS = 60;
    // The city a rally may aim at, a few cells from the first account's.
    static constexpr uint32_t RALLY_TARGET_CITY = 7700002;
    static constexpr uint64_t RALLY_TARGET = 1000000 + uint64_t{RALLY_TARGET_CITY};
    static constexpr uint32_t RALLY_TARGET_X = 77, RALLY_TARGET_Y = 352;
    // Where the second world's march and rally ids begin, apart from the first's: a rally lists
    // both members' marches, which the client keeps by id.
    static constexpr uint64_t SECOND_MARCHES = 19000, SECOND_RALLIES = 44001;

    struct Side {
        TestPeer& peer;
        SampleWorld& world;
        PeerPlayerState& playerState;
    };

    // Wraps the alliance and job handlers both peers have now; made after both worlds,
    // destroyed before them.
    PeerSharedAlliance(Side first, Side second);
    PeerSharedAlliance(const PeerSharedAlliance&) = delete;
    PeerSharedAlliance& operator=(const PeerSharedAlliance&) = delete;

private:
    // Given the handler installed before, answers the request and tells the other world.
    using Around =
        std::function<void(const TestPeer::Handler& answer, PeerConnection&, const ReceivedFrame&)>;
    static void around(Side side, uint16_t protocol, const Around& wrapper);

    void onSettings(int self, const TestPeer::Handler& answer, PeerConnection& c, const ReceivedFrame& frame);
    void onMember(int self, const TestPeer::Handler& answer, PeerConnection& c, const ReceivedFrame& frame);
    void onJob(int self, const TestPeer::Handler& answer, PeerConnection& c, const ReceivedFrame& frame);
    void onHelp(int self, const TestPeer::Handler& answer, PeerConnection& c, const ReceivedFrame& frame);
    void onMarch(int self, const TestPeer::Handler& answer, PeerConnection& c, const ReceivedFrame& frame);
    // A rally started (no rally id) or joined.
    void onRallyMarch(int self, const TestPeer::Handler& answer, PeerConnection& c,
                      const ReceivedFrame& frame, uint64_t rally);
    // The keeper's rally, with its marches, as the other member is shown it.
    void showRally(int keeper, uint64_t rally);

    // The other player joins the alliance of `self`, as a member of the lowest rank.
    void admit(int self, int other);
    // Each member's city stands, with its market, on the other's map.
    void placeCities();
    // Counts the applicants and the help requests of `side` into its badges, and pushes them.
    void pushTips(int side);
    void push(int side, std::vector<uint8_t> bytes);

    Side _sides[2];
    // The side that keeps each rally started here.
    std::map<uint64_t, int> _rallyKeepers;
};

}  // namespace testpeer
