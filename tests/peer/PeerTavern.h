#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace testpeer {

class PeerConnection;
struct PeerCity;
class PeerGenerals;
class PeerItems;
class PeerPlayerState;
class TestPeer;
struct ReceivedFrame;

// The game server's recruiting at the training ground (message 5137),
// installed as a handler of a peer. A query (action 1 or 8) is answered with
// the screen's state; a pull on a connection that has not asked for that
// state yet is refused. A pull is answered with the state and what it drew,
// in turn from `draws`: one pull, the free pull (due once the server clock
// reaches `freeAt`; it then falls due again `freeInterval` seconds later) or
// ten pulls. The pull's form must match the currency (coins 102: actions 5
// to 7; else gold: 2 to 4). A single pull spends a recruit token from the bag
// when one is held, else its price; each kind of pull is counted against its
// limit. A drawn general joins the roster and is pushed after the answer. A
// refused request is answered with its action and one of the result codes
// below and changes nothing; every request body is checked against its
// layout.
class PeerTavern {
public:
    static constexpr uint16_t TAVERN = 5137;

    // Result codes of refused requests.
    static constexpr uint16_t WRONG_CURRENCY = 1;  // the pull's form is not the currency's
    static constexpr uint16_t LIMIT = 2;           // no pulls of that kind left
    static constexpr uint16_t NOT_FREE = 3;        // the free pull is not due yet
    static constexpr uint16_t NOT_ENOUGH = 4;      // the price is more than the currency held
    static constexpr uint16_t NOT_SUPPORTED = 5;   // an action the peer does not serve
    static constexpr uint16_t NOT_QUERIED = 6;     // a pull before the screen's state was asked for

    static constexpr uint32_t COINS = 102;
    static constexpr uint32_t RECRUIT_TOKEN = 700052;
    // The sample city's training ground (level 1 on the inner plot 16), unless it has one.
    static constexpr uint32_t TRAINING_GROUND = 11;
    static constexpr uint16_t TRAINING_GROUND_SLOT = 16;

    // One thing a pull draws; a general's pull names its type as well.
    struct Draw {
        uint32_t itemType = 0, data1 = 0, data2 = 0, count = 1;
        uint32_t generalType = 0;
    };

    PeerTavern(TestPeer& peer, PeerPlayerState& state, PeerItems& items, PeerGenerals& generals);
    PeerTavern(const PeerTavern&) = delete;
    PeerTavern& operator=(const PeerTavern&) = delete;

    uint32_t currency = COINS;
    uint32_t price1 = 100, price10 = 900;
    uint32_t times1 = 0, max1 = 5, times10 = 0, max10 = 2;
    // Server seconds from which the free pull is due (0: due now).
    uint32_t freeAt = 0, freeInterval = 86400;
    Draw featured{RECRUIT_TOKEN, 0, 0, 1, 0};
    std::vector<Draw> draws;

    // The sample account's recruit screen: coins, a free pull due, draws of
    // items with a general among them.
    void giveSampleAccount();
    static void trainingGroundSampleCity(PeerCity& city);

private:
    void answer(PeerConnection& connection, const ReceivedFrame& frame);
    uint16_t pay(PeerConnection& connection, uint32_t price);
    std::vector<uint8_t> frame(uint16_t action, const std::vector<Draw>& drawn) const;
    uint32_t now() const;

    TestPeer& _peer;
    PeerPlayerState& _state;
    PeerItems& _items;
    PeerGenerals& _generals;
    size_t _nextDraw = 0;
    std::set<const PeerConnection*> _queried;
};

}  // namespace testpeer
