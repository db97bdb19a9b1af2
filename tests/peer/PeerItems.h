#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "peer/PeerFrames.h"
#include "peer/PeerRules.h"

namespace testpeer {

class PeerConnection;
class PeerPlayerState;
class PeerShop;
class TestPeer;
struct ReceivedFrame;

// The game server's bag (message 5031), installed as handlers of a peer:
// the bag list query (5001 action 103) is answered by the list stream (begin,
// pages of `itemsPerPage`, end); a use (7) takes the items from their stack
// and answers with the use; a purchase to use (12) or to give (17) takes the
// goods' price in gold from the player state: its entry in `prices`, else
// the gold shop's price for one (see `priceFromTheGoldShop`). A refused
// request is answered with its action and one of the result codes below and
// changes nothing. A resource item (as `rules` configure the items: the
// resource in its effect type) used or bought to use adds its data 1 times
// the count of that resource, pushed as the player state's update. Sales and
// compounds are refused. Every request body is checked against its layout.
class PeerItems {
public:
    // Result codes of refused requests.
    static constexpr uint16_t NO_ITEM = 1;        // no stack of that id (or type)
    static constexpr uint16_t NOT_ENOUGH = 2;     // fewer items than asked for
    static constexpr uint16_t NO_GOLD = 3;        // the price is more than the gold held
    static constexpr uint16_t NOT_FOR_SALE = 4;   // goods without a price
    static constexpr uint16_t NOT_SUPPORTED = 5;  // an action the peer does not serve
    static constexpr uint16_t NO_PLAYER = 6;      // a gift without a receiving player

    PeerItems(TestPeer& peer, PeerPlayerState& state);
    PeerItems(const PeerItems&) = delete;
    PeerItems& operator=(const PeerItems&) = delete;

    std::vector<PeerFrames::Item> bag;
    // The configured items: which add a resource.
    const PeerRules* rules = &PeerRules::sample();
    size_t itemsPerPage = 2;
    // Gold per item of the goods named by item type and data 1.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> prices;
    // Goods without an entry in `prices` cost what that shop's gold offer of
    // one asks, as the client reads it there (the speed-ups bought as they
    // are used), so the two prices cannot disagree.
    void priceFromTheGoldShop(const PeerShop& shop) { _shop = &shop; }

    // The sample account's bag: two boxes (sold at 50 gold), three of the
    // tutorial's 15-minute speed-ups and one hour's speed-up, which a
    // building job's speed-ups offer.
    void giveSampleAccount();

    // Told of every use taken from the bag (the item type and count), for the
    // services an item serves beyond the bag (an equipment bag widening).
    std::function<void(PeerConnection&, uint32_t itemType, uint32_t count)> onUse;

    // A stack of the bag, or null.
    PeerFrames::Item* find(uint64_t id);
    // Spends one item of the type and data 1: from a stack of the bag, else
    // bought at its price. False, and nothing spent, when neither can be done.
    bool spendOrBuy(PeerConnection& connection, uint32_t itemType, uint32_t data1);
    // Puts `count` items of that type and data into the bag, on the stack of the same type and
    // data or on a new one, and tells the change (5031 action 5 or 4).
    void give(PeerConnection& connection, uint32_t itemType, uint32_t data1, uint32_t count,
              uint32_t data2 = 0);
    // Takes `count` from a stack and tells the client (an update, or a removal of an emptied stack).
    void take(PeerConnection& connection, PeerFrames::Item& stack, uint32_t count);

private:
    void answer(PeerConnection& connection, const ReceivedFrame& frame);
    uint16_t use(PeerConnection& connection, uint64_t id, uint32_t count);
    uint16_t buy(PeerConnection& connection, uint32_t itemType, uint32_t data1, uint32_t count);
    void streamBag(PeerConnection& connection);
    // What a used resource item adds, pushed; nothing for other items.
    void addResources(PeerConnection& connection, uint32_t itemType, uint32_t data1, uint32_t count);
    uint32_t now() const;

    TestPeer& _peer;
    PeerPlayerState& _state;
    const PeerShop* _shop = nullptr;
};

}  // namespace testpeer
