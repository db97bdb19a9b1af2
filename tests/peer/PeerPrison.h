#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testpeer {

class PeerConnection;
struct PeerCity;
class PeerItems;
class TestPeer;
struct ReceivedFrame;

// The game server's prison and graveyard (messages 5120 and 5121),
// installed as handlers of a peer. The prisoners of the own prison and of
// another player, and the graves of the own city (another player's are sent
// when a profile question asks for them), are answered in frames of
// `perPage` entries (results 2, then 3 on the last; 0 when one frame holds
// them all). A prisoner can be looked up, released or executed; a general is
// revived with the revival item (from the bag, else bought). A refused
// request is answered with its action and one of the result codes below and
// changes nothing; every request body is checked against its layout.
class PeerPrison {
public:
    static constexpr uint16_t PRISON_INFO = 5120;
    static constexpr uint16_t GRAVEYARD_INFO = 5121;

    // Result codes of refused requests.
    static constexpr uint16_t NO_PRISONER = 1;    // no prisoner of that id
    static constexpr uint16_t NO_GRAVE = 4;       // no fallen general of that id
    static constexpr uint16_t NO_ITEM = 5;        // the revival item is neither held nor affordable
    static constexpr uint16_t NOT_OWN = 6;        // the graveyard of another city
    static constexpr uint16_t NOT_SUPPORTED = 7;  // an action the peer does not serve

    struct Prisoner {
        uint64_t id = 0;
        uint32_t type = 0, owner = 0;
        uint16_t state = 4, level = 1, star = 1;
        uint32_t startRelease = 0, releaseTime = 0, startExecute = 0, executeTime = 0;
        std::string ownerName;
    };
    struct Grave {
        uint64_t id = 0;
        uint32_t type = 0, owner = 0;
        uint16_t level = 1, star = 1, ownerRank = 0, ownerVip = 0;
        uint32_t executedTime = 0, deathTime = 0;
        std::string ownerName;
    };

    PeerPrison(TestPeer& peer, PeerItems& items);
    PeerPrison(const PeerPrison&) = delete;
    PeerPrison& operator=(const PeerPrison&) = delete;

    std::vector<Prisoner> prisoners;
    // The prisoners held by other players, by their player id.
    std::map<uint32_t, std::vector<Prisoner>> otherPrisons;
    std::vector<Grave> graves;
    // The fallen generals of other players, by their player id.
    std::map<uint32_t, std::vector<Grave>> otherGraves;
    size_t perPage = 2;
    uint32_t reviveItem = 700057;

    static constexpr uint16_t PRISON_SLOT = 14;
    static constexpr uint16_t CEMETERY_SLOT = 2;  // the layout keeps slot 2 for the cemetery
    static constexpr uint64_t REVIVE_CARDS_ID = 70;

    // The sample account's three prisoners, another player's two, three
    // fallen generals, and another player's one.
    void giveSampleAccount();
    // Two revive cards in the sample player's bag.
    void giveReviveCards();
    // The sample city's prison and cemetery, unless it has them.
    static void prisonSampleCity(PeerCity& city);
    // Sends a graveyard list (5121 action 1) of `target` in pages.
    void sendGraves(PeerConnection& connection, uint64_t target, const std::vector<Grave>& list);

private:
    void answerPrison(PeerConnection& connection, const ReceivedFrame& frame);
    void answerGraveyard(PeerConnection& connection, const ReceivedFrame& frame);
    static std::vector<uint8_t> prisonFrame(uint16_t action, uint16_t result, uint64_t data,
                                            const std::vector<Prisoner>& list);
    static std::vector<uint8_t> graveFrame(uint16_t action, uint16_t result, uint64_t target,
                                           const std::vector<Grave>& list);
    uint32_t cityId() const;

    TestPeer& _peer;
    PeerItems& _items;
};

}  // namespace testpeer
