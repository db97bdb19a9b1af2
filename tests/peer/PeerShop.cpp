/*
 * Answers shop queries, purchases and wish-list queries for a test peer. Both handlers read the
 * whole request and check the login before they touch any state, so a malformed request changes
 * nothing. A purchase goes through buy, which checks, charges and lowers the stock; then the
 * answer is sent and deliver hands over the goods. Listings, prices and purchases all work on the
 * public goods vector, and pointers into it hold only until that vector is changed.
 */
#include "peer/PeerShop.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "game/module/alliance/net/AllianceItemSign.h"
#include "game/module/buy/net/ShopInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerItems.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerRequest.h"
#include "peer/PeerRules.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t SHOP_INFO = 5029, ALLIANCE_ITEM_SIGN = 5112;
constexpr uint16_t QUERY = 1, BEGIN = 2, DATA = 3, END = 4, BUY = 5;
constexpr uint32_t LOYALTY_SHOP = 1003;

// A reply's body: shop type and six parameters, then the goods.
std::vector<uint8_t> shopBody(const std::array<uint32_t, 7>& head,
                              const std::vector<const PeerShop::Goods*>& list) {
    game::ShopInfoReceiveVo reply;
    // The pointers stand in the order of head, so one loop can fill all seven fields; a change to
    // either order must be made in both.
    uint32_t* fields[] = {&reply.nShopType, &reply.nParam1, &reply.nParam2, &reply.nParam3,
                          &reply.nParam4,   &reply.nParam5, &reply.nParam6};
    for (size_t i = 0; i < head.size(); ++i) *fields[i] = head[i];
    for (const PeerShop::Goods* g : list) {
        game::GoodsVo& goods = reply.vos.emplace_back();
        goods.nItemType = g->itemType;
        goods.nItemData1 = g->data1;
        goods.nItemData2 = g->data2;
        goods.sBuyAmount = g->packSize;
        goods.sShopType = g->shopType;
        goods.sPayType = 1;
        goods.setPrice(g->price);
        goods.nLeftAmount = g->left;
    }
    return game::FieldsWrite::bytesOf(reply);
}

}  // namespace

// The handlers capture this object's address, so it must live as long as the peer can call them.
PeerShop::PeerShop(TestPeer& peer, PeerPlayerState& state) : _peer(peer), _state(state) {
    peer.setHandler(Role::Game, SHOP_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerShop(c, f); });
    peer.setHandler(Role::Game, ALLIANCE_ITEM_SIGN,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerWishes(c, f); });
}

void PeerShop::answerShop(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    std::array<uint32_t, 7> head{};  // shop type, then the six parameters
    for (uint32_t& value : head) value = body.u32();
    if (body.u32() != 0) throw WireError("a shop request carries no goods");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    const uint32_t shopType = head[0];
    if (action == QUERY) {
        if (shopType < GOLD_SHOP || shopType > LOYALTY_SHOP) {
            connection.send(PeerRequest::reply(SHOP_INFO, action, NO_SHOP).bytes());
            return;
        }
        const std::array<uint32_t, 7> shopHead = {shopType};
        connection.send(PeerRequest::reply(SHOP_INFO, BEGIN, 0).raw(shopBody(shopHead, {})).bytes());
        std::vector<const Goods*> listed;
        for (const Goods& g : goods)
            if (g.shopType == shopType) listed.push_back(&g);
        // A page size of 0 counts as 1, since the loop below would otherwise not advance. Five
        // goods at 2 per page go out as 2, 2 and 1; a shop without goods gets only begin and end.
        const size_t perPage = std::max<size_t>(goodsPerPage, 1);
        for (size_t first = 0; first < listed.size(); first += perPage) {
            const size_t last = std::min(first + perPage, listed.size());
            const std::vector<const Goods*> page(listed.begin() + static_cast<std::ptrdiff_t>(first),
                                                 listed.begin() + static_cast<std::ptrdiff_t>(last));
            connection.send(PeerRequest::reply(SHOP_INFO, DATA, 0).raw(shopBody(shopHead, page)).bytes());
        }
        connection.send(PeerRequest::reply(SHOP_INFO, END, 0).raw(shopBody(shopHead, {})).bytes());
        return;
    }
    Goods* bought = nullptr;
    const uint16_t result = action == BUY ? buy(connection, head, bought) : NOT_SUPPORTED;
    FrameWriter reply = PeerRequest::reply(SHOP_INFO, action, result);
    if (result == 0) {
        // The answer is changed in a copy because head[4] must still tell deliver how many packs
        // were bought.
        std::array<uint32_t, 7> answer = head;
        answer[4] = bought->left;  // the stock left in place of the packs bought
        reply.raw(shopBody(answer, {}));
    }
    connection.send(reply.bytes());
    if (result == 0) deliver(connection, *bought, head[4]);
}

// The bag counts single items, so 3 packs of 10 are given as 30. Without a bag the purchase still
// stands, but nothing is handed over.
void PeerShop::deliver(PeerConnection& connection, const Goods& bought, uint32_t packs) {
    if (_bag) _bag->give(connection, bought.itemType, bought.data1, packs * bought.packSize, bought.data2);
}

std::optional<uint64_t> PeerShop::timePrice(const PeerRules& rules, uint32_t seconds) const {
    // No time left costs nothing, even when the shop has no speed-ups to price it by.
    if (seconds == 0) return 0;
    std::vector<const Goods*> offers;
    for (const Goods& g : goods)
        if (g.shopType == GOLD_SHOP && rules.itemSort(g.itemType) == PeerRules::TIME_SPEED_UP_SORT)
            offers.push_back(&g);
    if (offers.empty()) return std::nullopt;
    // Offers of equal time are ordered by price, so the search below meets the cheapest of them
    // first. With offers of 60, 300 and 3600 seconds, a time of 200 costs one 300 offer, even if
    // four of 60 would be cheaper.
    std::stable_sort(offers.begin(), offers.end(), [](const Goods* a, const Goods* b) {
        return a->data1 != b->data1 ? a->data1 < b->data1 : a->price < b->price;
    });
    for (const Goods* offer : offers)
        if (offer->data1 >= seconds) return offer->price;
    const Goods& largest = *offers.back();
    // If the largest offer covers no time, none does, and the division below would be by zero.
    if (largest.data1 == 0) return std::nullopt;
    // The division rounds up: 9000 seconds with a largest offer of 3600 at price 50 gives 12599 /
    // 3600 = 3 offers, so 150. The 64-bit type keeps the sum and the product from wrapping.
    return (uint64_t{seconds} + largest.data1 - 1) / largest.data1 * largest.price;
}

const PeerShop::Goods* PeerShop::goldOffer(uint32_t itemType, uint32_t data1) const {
    auto found = std::find_if(goods.begin(), goods.end(), [&](const Goods& g) {
        return g.shopType == GOLD_SHOP && g.itemType == itemType && g.data1 == data1 && g.packSize == 1;
    });
    return found == goods.end() ? nullptr : &*found;
}

// Makes all checks before the first change, so a refusal leaves money and stock as they were. Only
// a result from the end of the method sets `bought`, which the caller needs for the stock left and
// the delivery.
uint16_t PeerShop::buy(PeerConnection& connection, const std::array<uint32_t, 7>& head, Goods*& bought) {
    // The exchange clears the code as it is read, so it refuses one purchase and the next is
    // judged normally.
    if (refuseNextPurchase) return *std::exchange(refuseNextPurchase, std::nullopt);
    const uint32_t shopType = head[0], count = head[4], packSize = head[6];
    auto found = std::find_if(goods.begin(), goods.end(), [&](const Goods& g) {
        return g.shopType == shopType && g.itemType == head[1] && g.data1 == head[2] && g.data2 == head[3] &&
               g.packSize == packSize;
    });
    if (found == goods.end()) return NOT_FOR_SALE;
    // A count of 0 is refused here too, with the same code as too little stock.
    if (count == 0 || (found->left != UNLIMITED && found->left < count)) return SOLD_OUT;
    // Worked out in 64 bits: 100000 packs at 50000 cost 5000000000, which 32 bits would wrap to
    // 705032704 and so undercharge.
    const uint64_t price = uint64_t{found->price} * count;
    if (shopType == GOLD_SHOP) {
        const auto now = static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
        // The comparison comes first so that the price is known to fit 32 bits when it is cast for
        // spend.
        if (price > _state.amount(PeerPlayerState::GOLD) ||
            !_state.spend(connection, PeerPlayerState::GOLD, static_cast<uint32_t>(price), now))
            return NO_MONEY;
    } else {
        // A shop type without an entry gets one holding 0. The reference lets the subtraction
        // below change the map itself.
        uint32_t& held = allianceMoney[shopType];
        if (price > held) return NO_MONEY;
        held -= static_cast<uint32_t>(price);
        if (auto resource = resourceOfShop.find(shopType); resource != resourceOfShop.end()) {
            const auto now = static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
            // The money in allianceMoney decides whether the purchase succeeds; the resource only
            // follows it. The cap keeps the amount within what the record holds: a price of 300
            // against 200 held takes 200.
            _state.spend(connection, resource->second,
                         std::min(static_cast<uint32_t>(price), _state.amount(resource->second)), now);
        }
    }
    if (found->left != UNLIMITED) found->left -= count;
    bought = &*found;
    return 0;
}

void PeerShop::answerWishes(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t count = body.u32();
    // The wishes are read only to reach the end of the body, six numbers for each; their values do
    // not affect the answer.
    for (uint32_t i = 0; i < count; ++i)
        for (int field = 0; field < 6; ++field) body.u32();
    body.expectEnd();  // the one sender's line has no signer name
    PeerRequest::requireLogin(connection);
    FrameWriter reply = PeerRequest::reply(ALLIANCE_ITEM_SIGN, action, 0);
    connection.send(reply.raw(game::FieldsWrite::bytesOf(game::AllianceItemSignReceiveVo{})).bytes());
}

}  // namespace testpeer
