#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testpeer {

class PeerConnection;
class PeerItems;
class PeerPlayerState;
class TestPeer;
struct ReceivedFrame;

// The game server's generals (messages 5138 and 5139), installed as handlers
// of a peer. The roster query is answered in frames of `generalsPerPage`
// generals (results 2, then 3 on the last; 0 when one frame holds them all).
// On one general: the detail; composing a general of a type in `composable`
// (pushed as an addition); decomposing a free one (pushed as a removal);
// stationing a free one in the city (the one stationed before comes free)
// and withdrawing it; experience from a bag stack (`expPerItem` each, levels
// rising by `nextExp`); a star rise for `goldPerStar` times the current star
// up to `maxStar`; a bounty for a captured one. Changes are pushed as roster
// updates (5139 action 2) after the answer. A refused request is answered
// with its action and one of the result codes below and changes nothing;
// every request body is checked against its layout.
class PeerGenerals {
public:
    static constexpr uint16_t GENERALS_INFO = 5138;
    static constexpr uint16_t GENERALS_LIST = 5139;

    // Result codes of refused requests.
    static constexpr uint16_t NO_GENERAL = 1;      // no general of that id
    static constexpr uint16_t WRONG_STATE = 4;     // not in the state the action needs
    static constexpr uint16_t NO_ITEM = 5;         // no bag stack of that id, or fewer items
    static constexpr uint16_t NO_GOLD = 6;         // the star rise costs more than the gold held
    static constexpr uint16_t MAX_STAR = 7;        // the general has its highest star
    static constexpr uint16_t NOT_COMPOSABLE = 8;  // a type not in `composable`, or one held already
    static constexpr uint16_t NOT_SUPPORTED = 9;   // an action the peer does not serve

    // Roster pushes.
    static constexpr uint16_t LIST_UPDATE = 2, LIST_ADD = 3, LIST_DEL = 4, LIST_RECRUIT = 6,
                              LIST_RECRUIT_TEN = 7;

    // Who holds a captured general, where, its bounty and the two waits (server seconds).
    struct Captor {
        std::string name;
        uint32_t kingdom = 0;
        int16_t x = 0, y = 0;
        uint32_t bounty = 0;
        uint32_t killStart = 0, killEnd = 0, releaseStart = 0, releaseEnd = 0;
    };
    struct General {
        uint64_t id = 0;
        uint32_t type = 0;
        // 1 free, 2 marching, 3 stationed, 4 captured, 5 executed, 6 on the way to capture
        uint16_t level = 1, star = 1, state = 1;
        uint32_t exp = 0;
        std::optional<Captor> captor = std::nullopt;
    };
    // 5008: the hold-on of the stationed general (actions 16 and 17, pushed as 18).
    static constexpr uint16_t HOLD_ON = 16, HOLD_ON_CANCEL = 17, HOLD_ON_PUSH = 18;
    static constexpr uint32_t HOLD_ON_SECONDS = 3600;
    // No stationed general to hold on with, or no hold-on to end.
    static constexpr uint16_t NO_HOLD_ON = 10;

    PeerGenerals(TestPeer& peer, PeerPlayerState& state, PeerItems& items);
    PeerGenerals(const PeerGenerals&) = delete;
    PeerGenerals& operator=(const PeerGenerals&) = delete;

    std::vector<General> roster;
    size_t generalsPerPage = 2;
    std::vector<uint32_t> composable;
    uint32_t expPerItem = 100;
    uint32_t goldPerStar = 50;
    uint16_t maxStar = 5;

    // The sample account's generals: three free ones, one of them at level 3.
    void giveSampleAccount();
    // Beside the sample account's three: a general in every other state, one
    // captured in the own kingdom and one in another, experience items and
    // fragments in the bag.
    void giveEveryState();
    // The hold-on state the 5008 answers carry: 0 none, 1 running, from `holdStart` to `holdEnd`.
    uint32_t holdState = 0, holdStart = 0, holdEnd = 0;
    General* find(uint64_t id);
    // Experience needed from a level to the next.
    static uint32_t nextExp(uint16_t level) { return level * 100u; }
    // A general won by a pull joins the roster (unless its type is held) and is
    // pushed as a recruit (5139 action 6, or 7 for a ten-pull).
    void recruit(PeerConnection& connection, uint32_t type, bool tenPull);
    // A 5139 frame of generals.
    static std::vector<uint8_t> listFrame(uint16_t action, uint16_t result,
                                          const std::vector<General>& generals);

private:
    void answerList(PeerConnection& connection, const ReceivedFrame& frame);
    void answerInfo(PeerConnection& connection, const ReceivedFrame& frame);
    // 5008 actions 16 and 17; false for another action.
    bool answerHoldOn(PeerConnection& connection, const ReceivedFrame& frame);
    // The roster update after a change; one that raises a level or star comes in two frames.
    void pushChanges(PeerConnection& connection, const std::vector<General>& changed, bool rise);
    std::vector<uint8_t> infoFrame(uint16_t action, const General& general) const;
    uint16_t station(General& general, std::vector<General>& changed);
    uint16_t addExp(PeerConnection& c, General& general, uint64_t itemId, uint32_t count);
    uint16_t starUp(PeerConnection& c, General& general);
    uint32_t cityId() const;

    TestPeer& _peer;
    PeerPlayerState& _state;
    PeerItems& _items;
    uint64_t _nextId = 600;
};

}  // namespace testpeer
