#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "peer/PeerHero.h"

namespace testpeer {

class PeerConnection;
class PeerEquipment;
class PeerPrison;
class TestPeer;
struct ReceivedFrame;

// The game server's questions about another player (message 5114),
// installed as a handler of a peer. Every accepted question is answered with
// its action, result 0 and the target, then with what was asked for: the
// graveyard (action 2) as a 5121 list of that player's fallen generals, the
// hero (action 3) as that player's 5095 hero record and 5032 list of worn
// pieces, the profile (action 1) as that player's 5115. Actions
// 1 and 2 name a 32-bit player id (a high half is a fault of the client);
// a question about a player the peer does not know, or an action it does not
// serve, is answered with its action and one of the result codes below, and
// nothing follows.
class PeerProfiles {
public:
    static constexpr uint16_t USER_PROFILE = 5114;

    // Result codes of refused questions.
    static constexpr uint16_t NO_PLAYER = 1;      // no player of that id
    static constexpr uint16_t NOT_SUPPORTED = 7;  // an action the peer does not serve

    PeerProfiles(TestPeer& peer, PeerEquipment& equipment, PeerPrison& prison);
    PeerProfiles(const PeerProfiles&) = delete;
    PeerProfiles& operator=(const PeerProfiles&) = delete;

    static constexpr uint16_t USER_MAIL_PROFILE = 5115;

    // The other players the peer knows, by player id, with their heroes.
    std::map<uint64_t, PeerHero::Hero> players;
    // Their city-hall levels, by player id; a player without one is at level 1.
    std::map<uint64_t, uint32_t> fortressLevels;
    // What a profile shows beside the hero and the hall, by player id; none without an entry.
    struct Details {
        uint64_t alliance = 0;
        std::string initials = "", signature = "";
        uint32_t vipLevel = 0, vipEnd = 0;
        uint64_t kills = 0, loyalty = 0;
    };
    std::map<uint64_t, Details> details;
    // Called before a profile goes out, to bring in what the server holds of that player now
    // (the own player's name, power, VIP, alliance and hall change as the player plays).
    std::function<void(uint64_t player, PeerHero::Hero& hero, uint32_t& fortressLevel, Details& more)>
        current;

    // Two other players: Vesna (id 42, city hall 20, a worn weapon with a
    // gem) and Orin (city hall 9), whose id needs 64 bits.
    void giveSampleAccount();
    static std::map<uint64_t, PeerHero::Hero> samplePlayers();
    static std::map<uint64_t, uint32_t> sampleFortressLevels();
    // A 5115 profile: the player's name, portrait, level of city hall, and the details given.
    static std::vector<uint8_t> profileFrame(uint64_t player, const PeerHero::Hero& hero,
                                             uint32_t fortressLevel, const Details& more);
    static std::vector<uint8_t> profileFrame(uint64_t player, const PeerHero::Hero& hero,
                                             uint32_t fortressLevel);

private:
    void answer(PeerConnection& connection, const ReceivedFrame& frame);

    PeerEquipment& _equipment;
    PeerPrison& _prison;
};

}  // namespace testpeer
