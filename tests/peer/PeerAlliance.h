#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testpeer {

class PeerConnection;
class TestPeer;
struct ReceivedFrame;

// The game server's alliance as the player meets it: the own alliance's
// settings (5100: create, rename, dismiss, query) and its membership
// operations (5101: apply and withdraw an application, leave, invite and
// withdraw an invitation, take or turn down an invitation, accept or refuse
// an application, promote and demote, expel, hand over the lead, sign up for
// a good of the honour shop and withdraw).
// The player's alliance is that of the account's first city, and a creation
// or dismissal changes it there. An accepted request is answered with its
// fields; a refused one with its action, one of the result codes below and
// its id, and changes nothing; every request body is checked against its
// layout. The lists of this world are answered by PeerAllianceLists.
class PeerAlliance {
public:
    static constexpr uint16_t ALLIANCE_CREATE = 5100;
    static constexpr uint16_t ALLIANCE_MEMBER = 5101;

    // Result codes of refused requests.
    static constexpr uint16_t NO_SUCH = 1;  // no alliance, player, member or application of that id
    static constexpr uint16_t IN_ALLIANCE =
        2;  // the applicant, the invited player or the founder has an alliance
    static constexpr uint16_t ALREADY = 3;   // applied, invited or signed up before; or the applicant is gone
    static constexpr uint16_t NO_RIGHT = 4;  // the player's rank does not allow it
    static constexpr uint16_t NOT_SUPPORTED = 9;  // an action the peer does not serve

    static constexpr uint32_t INVITE_RANK = 4;  // from this rank members invite, accept and refuse
    static constexpr uint32_t LEADER = 5;
    // The id a created alliance gets.
    static constexpr uint32_t CREATED_ALLIANCE = 900;
    // The sample world's alliances: the open Wolves and the Ravens, who take members by application.
    static constexpr uint32_t SAMPLE_WOLVES = 41, SAMPLE_RAVENS = 42;

    // A member of the own alliance other than the player.
    struct Member {
        uint32_t id = 0;
        uint32_t rank = 1;
        uint64_t power = 0;
        std::string name;
    };
    // An application or an invitation, as the request lists carry it.
    struct Request {
        uint32_t id = 0;    // a player, or on the player's side an alliance
        uint16_t face = 0;  // the player's portrait, or the alliance's badge
        uint16_t type = 1;  // 1 an application, 2 an invitation
        uint32_t members = 0;
        uint64_t power = 0, kills = 0;
        std::string name, signature, allianceName;
    };
    // A sign-up for a good of the honour shop.
    struct Wish {
        uint32_t type = 0, data1 = 0, data2 = 0, configCount = 1;
        std::string signer;
    };
    // A line of the honour shop's records: a member's payment and honour
    // (keyed by `type`), or a purchase.
    struct Record {
        uint32_t type = 0, data1 = 0, data2 = 0, configCount = 1, time = 0;
        std::string name;
    };

    explicit PeerAlliance(TestPeer& peer);
    PeerAlliance(const PeerAlliance&) = delete;
    PeerAlliance& operator=(const PeerAlliance&) = delete;

    // The answer of a settings request (5100): the settings after it, or the refusal alone.
    std::vector<uint8_t> settingsAnswer(uint16_t action, uint16_t result) const;

    // Alliances by id, with whether each admits without approval.
    std::map<uint32_t, bool> alliances;
    // Other players by id, with their alliance (0 for none).
    std::map<uint32_t, uint32_t> players;
    // The player's rank in its alliance.
    uint32_t rank = 1;
    // What was accepted: the alliances applied to, the players invited.
    std::set<uint32_t> applications, invitations;

    // The own alliance's settings.
    std::string initials = "WLF", name = "Wolves", headline, announcement;
    uint32_t icon = 1, giftLevel = 1, honor = 0, recruit = 0, language = 0;
    // The own alliance's other members.
    std::vector<Member> members;
    // Applications to the own alliance and the invitations it sent.
    std::vector<Request> allianceRequests;
    // The player's own applications and the invitations the player received.
    std::vector<Request> userRequests;
    // The honour shop's sign-ups, its payment record and its purchases.
    std::vector<Wish> wishes;
    std::vector<Record> costRecord, boughtRecord;

    // Admission: when set, an application to an open alliance and a taken
    // invitation make the player a member at once, reported by the 5008
    // push (action 8: the alliance and the rank) after the answer.
    bool admitsOpen = false;
    // What the server does after an admission's push, such as the first-join award.
    std::function<void(PeerConnection&)> admitted;
    // What the server does after it answered a founding, such as reporting the new alliance.
    std::function<void(PeerConnection&)> founded;
    // Players the own alliance may invite, as its invitation list then carries them, by id.
    std::map<uint32_t, Request> invitable;

    // The sample account's alliance world: two alliances to join, an
    // invitation from the open one and an application to the other; once
    // in, the Wolves with a member of every rank, an application and an
    // invitation of their own, sign-ups and both records.
    void giveSampleAccount();

    // The own alliance (0 for none), the player's city and name.
    uint32_t ownAlliance() const;
    uint32_t ownCity() const;
    std::string ownName() const;
    Member* member(uint32_t id);

private:
    void answerSettings(PeerConnection& connection, const ReceivedFrame& frame);
    void answerMember(PeerConnection& connection, const ReceivedFrame& frame);
    void setOwnAlliance(uint32_t id);

    TestPeer& _peer;
};

}  // namespace testpeer
