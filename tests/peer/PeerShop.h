#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace testpeer {

class PeerConnection;
class PeerItems;
class PeerPlayerState;
class PeerRules;
class TestPeer;
struct ReceivedFrame;

// The game server's shops (5029), installed as handlers of a peer, with
// the honour shop's wish-list query (5112) answered without wishes. A shop's query is answered by its goods
// stream: begin, pages of `goodsPerPage`, end. A purchase costs its price per pack in gold (shop 1001) or in
// the honour and loyalty held (1002, 1003) and takes from a limited stock; its answer names the goods and the
// stock left. A purchase in any shop then puts the goods into the bag given by `deliverTo`, as the server
// does: a stack of the same goods grows (5031 action 5), other goods come as a new stack (action 4). A
// refused request is answered with its action and one of the result codes below and changes nothing.
class PeerShop {
public:
    static constexpr uint16_t NO_SHOP = 1;        // a shop type the server has not
    static constexpr uint16_t NOT_FOR_SALE = 2;   // no such goods
    static constexpr uint16_t SOLD_OUT = 3;       // less stock left than asked for
    static constexpr uint16_t NO_MONEY = 4;       // the price is more than held
    static constexpr uint16_t NOT_SUPPORTED = 5;  // an action the peer does not serve

    static constexpr uint32_t UNLIMITED = 2000000000;
    static constexpr uint32_t GOLD_SHOP = 1001;

    struct Goods {
        uint32_t shopType = 0, itemType = 0, data1 = 0, data2 = 0, packSize = 1;
        uint32_t price = 0, left = UNLIMITED;
    };

    PeerShop(TestPeer& peer, PeerPlayerState& state);
    PeerShop(const PeerShop&) = delete;
    PeerShop& operator=(const PeerShop&) = delete;

    std::vector<Goods> goods;
    size_t goodsPerPage = 2;
    // The honour (1002) and loyalty (1003) the player holds, by shop type.
    std::map<uint32_t, uint32_t> allianceMoney;
    // The shops whose money is also a resource of the player record, by shop type: a purchase there
    // takes it from the player's resources too, and pushes the new amount.
    std::map<uint32_t, uint32_t> resourceOfShop;

    // Set: the next purchase is refused with this result code, whatever it asks.
    std::optional<uint16_t> refuseNextPurchase;

    // Purchases go into this bag from now on.
    void deliverTo(PeerItems& bag) { _bag = &bag; }

    // The gold an instant finish of `seconds` costs, as the client's panels price it from this shop:
    // of the gold shop's time speed-ups (by `rules`) in ascending order of their data 1 (the seconds
    // each covers), the price of the first that covers the time, else the largest's as often as
    // needed; none without such goods.
    std::optional<uint64_t> timePrice(const PeerRules& rules, uint32_t seconds) const;

    // The gold shop's offer of a single item of that type and data 1, or null.
    const Goods* goldOffer(uint32_t itemType, uint32_t data1) const;

private:
    void answerShop(PeerConnection& connection, const ReceivedFrame& frame);
    void answerWishes(PeerConnection& connection, const ReceivedFrame& frame);
    uint16_t buy(PeerConnection& connection, const std::array<uint32_t, 7>& head, Goods*& bought);
    void deliver(PeerConnection& connection, const Goods& bought, uint32_t packs);

    TestPeer& _peer;
    PeerPlayerState& _state;
    PeerItems* _bag = nullptr;
};

}  // namespace testpeer
