#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace testpeer {

class PeerConnection;
class PeerPlayerState;
class PeerVip;
class TestPeer;
struct ReceivedFrame;

// The game server's offers, installed as handlers of a peer: the recharge
// tiers (5117), the gift packs and cumulative-recharge goals (5118) and the
// free-gold goals (5119). The tier query is answered in pages of result 2
// and a closing frame of result 3 without tiers; the pack and goal queries
// send one frame of result 2 per offer, a closing frame of result 3 and the
// end of the query (5118 action 11). A claim that the server refuses is
// answered with its action and one of the result codes below.
class PeerOffers {
public:
    static constexpr uint16_t NO_GOAL = 1;        // no goal of that id or type
    static constexpr uint16_t ALL_TAKEN = 4;      // its rewards are all taken
    static constexpr uint16_t NOT_REACHED = 5;    // not recharged, or not progressed, enough
    static constexpr uint16_t NOT_SUPPORTED = 9;  // an action only the server sends

    // A tier's eleven values: id, price, gold, bonus gold, first-payment award, bought,
    // alliance gift, purchase limit, start, end, gifts.
    using Tier = std::array<uint32_t, 11>;
    struct Item {
        uint32_t itemType = 0, data1 = 0, data2 = 0, amount = 0;
    };
    // A pack or a goal: id, rewards taken, rewards allowed, start, end, then the
    // price or the amount recharged, the gold or the amount to reach, the place.
    struct Offer {
        uint32_t id = 0, gotCount = 0, maxGetCount = 0, startTime = 0, endTime = 0;
        uint32_t data1 = 0, data2 = 0, data3 = 0;
        std::vector<Item> items;
    };
    // A free-gold goal; its reward of item type 998 is gold, credited when it is taken.
    struct FreeGoal {
        uint16_t type = 0, state = 0;  // state 2: taken
        uint32_t process = 0, goal = 0, itemType = 0, data1 = 0, data2 = 0, count = 0;
    };
    static constexpr uint32_t GOLD_REWARD = 998;

    explicit PeerOffers(TestPeer& peer);
    PeerOffers(const PeerOffers&) = delete;
    PeerOffers& operator=(const PeerOffers&) = delete;

    size_t tiersPerPage = 2;
    std::vector<Tier> tiers;
    std::vector<Offer> packs;
    std::vector<Offer> goals;
    std::vector<FreeGoal> freeGoals;
    // The progress of a goal type as the server measures it now (the hall's level for type 1);
    // a type without an entry keeps its `process`.
    std::function<uint32_t(uint16_t type)> progressOf;
    // Where gold rewards are credited; none are without it.
    PeerPlayerState* awardsTo = nullptr;

    // What the server pushes once the channel reports a payment of `cents`
    // for offer `id`: a tier counts one more purchase (5117 action 5), a pack
    // is sold out (5118 action 4), and every goal gains the amount (5118
    // action 8). Answers the gold the payment buys (the tier's gold and bonus,
    // the pack's gold) for the caller to credit; nothing for an id it has not.
    uint32_t settlePayment(PeerConnection& connection, uint32_t id, uint32_t cents);
    // The whole of what the server sends for that payment on the latest game connection: the
    // offer's pushes, then the gold credited (5004) and as many VIP points more (5003). Answers the
    // gold; nothing is sent without a connection or for an offer the peer has not.
    uint32_t pay(PeerPlayerState& state, PeerVip& vip, uint32_t id, uint32_t cents);
    // A pack the server starts selling now (5118 action 3); false when no client is connected.
    bool pushPack(const Offer& pack);

    // Pushes of the server: a tier (5117) or an offer (5118) under an action.
    static std::vector<uint8_t> tierFrame(uint16_t action, uint16_t result, const std::vector<Tier>& tiers);
    static std::vector<uint8_t> offerFrame(uint16_t action, uint16_t result, const Offer& offer);

private:
    void answerTiers(PeerConnection& connection, const ReceivedFrame& frame);
    void answerOffers(PeerConnection& connection, const ReceivedFrame& frame);
    void answerFreeGold(PeerConnection& connection, const ReceivedFrame& frame);

    TestPeer& _peer;
};

}  // namespace testpeer
