/*
 * Serves the client's bag requests by checking each body, changing `bag` or the player state's
 * gold, and answering with a result code. A use or purchase is decoded in full first, then carried
 * out, then answered, so the stack and amount updates reach the client before the answer itself.
 * Other services share the same stacks through `give`, `take` and `spendOrBuy`, which also tell
 * the client. The handlers capture this object, so it has to live as long as the peer may call
 * them.
 */
#include "peer/PeerItems.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "peer/PeerAwards.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerShop.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

constexpr uint16_t GET_ITEM_LIST = 103;
constexpr uint16_t LIST_BEGIN = 1, LIST_DATA = 2, LIST_END = 3, UPDATE = 5, DEL = 6;
constexpr uint16_t USE = 7, BUY_USE = 12, BUY_GIFT = 17;
constexpr uint32_t GOLD = PeerPlayerState::GOLD;
// One 8-byte id and five 4-byte fields: 8 + 5 * 4 = 28.
constexpr size_t RECORD_SIZE = 28;

// A request of 5031 as the client writes it.
struct ItemRequest {
    uint16_t action = 0;
    PeerFrames::ItemHead head;
    std::vector<PeerFrames::Item> items;
};

// Throws `WireError` on a layout mismatch, before any state is touched.
ItemRequest readRequest(const ReceivedFrame& frame) {
    WireReader body(frame.body());
    ItemRequest r;
    r.action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    r.head.userId = body.u32();
    r.head.itemId = body.u64();
    r.head.itemType = body.u32();
    r.head.count = body.u32();
    r.head.param1 = body.u32();
    r.head.param2 = body.u32();
    r.head.configCount = body.u32();
    if (body.u16() != 0) throw WireError("the end flag must be 0");
    const uint16_t count = body.u16();
    // Checked before the loop, so a false count fails here: two records need exactly 56 bytes
    // left.
    if (body.left() != count * RECORD_SIZE) throw WireError("the record count does not match the records");
    for (uint16_t i = 0; i < count; ++i) {
        PeerFrames::Item item;
        item.id = body.u64();
        item.itemType = body.u32();
        item.amount = body.u32();
        item.liftTime = body.u32();
        item.data1 = body.u32();
        item.data2 = body.u32();
        r.items.push_back(item);
    }
    body.expectEnd();
    return r;
}

}  // namespace

PeerItems::PeerItems(TestPeer& peer, PeerPlayerState& state) : _peer(peer), _state(state) {
    peer.setHandler(Role::Game, PeerFrames::ITEM_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answer(c, f); });
    // The system message keeps its answer; the bag query is followed by the bag.
    TestPeer::Handler system = peer.handler(Role::Game, PeerFrames::SYSTEM);
    // The earlier handler is fetched before this call puts the wrapper in its place, so a system
    // handler has to be set before this object is built to be kept.
    peer.setHandler(Role::Game, PeerFrames::SYSTEM,
                    [this, system](PeerConnection& c, const ReceivedFrame& f) {
                        if (system) system(c, f);
                        // A fresh reader starts at the action again, whatever the earlier handler
                        // read. The list follows that handler's answer, and only after a login.
                        if (WireReader(f.body()).u16() == GET_ITEM_LIST && c.loggedIn) streamBag(c);
                    });
}

uint32_t PeerItems::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

void PeerItems::giveSampleAccount() {
    // Each row is id, type, amount, lift time, data 1 and data 2. The price key below repeats the
    // type and data 1 of the first row, which is how `buy` looks it up.
    bag = {{1, 600017, 2, 0, 0, 0}, {2, 400003, 3, 0, 900, 0}, {3, 400001, 1, 0, 3600, 0}};
    prices = {{{600017, 0}, 50}};
}

// The pointer leads into `bag` and is good only until a stack is added or removed.
PeerFrames::Item* PeerItems::find(uint64_t id) {
    auto found = std::find_if(bag.begin(), bag.end(), [&](const auto& item) { return item.id == id; });
    return found == bag.end() ? nullptr : &*found;
}

void PeerItems::answer(PeerConnection& connection, const ReceivedFrame& frame) {
    const ItemRequest r = readRequest(frame);
    if (!connection.loggedIn) throw WireError("request before the login");
    uint16_t result = NOT_SUPPORTED;
    switch (r.action) {
        case USE:
            if (r.items.size() > 1) throw WireError("a use carries at most one item record");
            result = use(connection, r.head.itemId, r.head.count);
            break;
        case BUY_USE:
            // The total is count times configured count: 2 packs of 5 charge for 10 items. The
            // goods never enter the bag, so their resources are added directly, once the gold is
            // taken.
            result = buy(connection, r.head.itemType, r.head.param1, r.head.count * r.head.configCount);
            if (result == 0)
                addResources(connection, r.head.itemType, r.head.param1, r.head.count * r.head.configCount);
            break;
        case BUY_GIFT:
            // The receiver is checked first, so a gift to nobody costs nothing.
            result = r.head.userId == 0
                         ? NO_PLAYER
                         : buy(connection, r.head.itemType, r.head.param1, r.head.count * r.head.configCount);
            break;
        default:
            break;
    }
    if (result != 0) {
        connection.send(PeerFrames::itemInfo(r.action, result));
        return;
    }
    // The answer names what was done: the used or bought items.
    PeerFrames::ItemHead head = r.head;
    std::vector<PeerFrames::Item> done;
    if (r.action == USE) {
        done = r.items;
    } else if (r.action == BUY_USE) {
        // The id is 0 because bought goods have no stack in the bag.
        done.push_back(
            {0, r.head.itemType, r.head.count * r.head.configCount, 0, r.head.param1, r.head.param2});
    }
    connection.send(PeerFrames::itemInfo(r.action, 0, done, head));
}

uint16_t PeerItems::use(PeerConnection& connection, uint64_t id, uint32_t count) {
    PeerFrames::Item* stack = find(id);
    if (!stack) return NO_ITEM;
    if (count == 0 || stack->amount < count) return NOT_ENOUGH;
    // Copied before `take`, which may erase the stack and leave the pointer stale.
    const uint32_t itemType = stack->itemType, data1 = stack->data1;
    take(connection, *stack, count);
    addResources(connection, itemType, data1, count);
    // A box gives what its row names, once for each box opened.
    if (rules)
        if (const std::string contents = rules->boxContents(itemType, data1); !contents.empty())
            for (uint32_t opened = 0; opened < count; ++opened)
                PeerAwards::give(_state, this, connection, PeerAwards::parse(contents), now());
    if (onUse) onUse(connection, itemType, count);
    return 0;
}

// Does nothing without rules or for an item that is no resource, so callers need not check the
// type.
void PeerItems::addResources(PeerConnection& connection, uint32_t itemType, uint32_t data1, uint32_t count) {
    const std::optional<uint32_t> resource = rules ? rules->resourceOfItem(itemType) : std::nullopt;
    if (!resource) return;
    const uint64_t added = uint64_t{data1} * count;
    // The gain is cut to what a 32-bit amount can still hold: with 4294967000 held, room is 295,
    // and an item worth 1000 adds 295.
    const uint64_t room = UINT32_MAX - _state.amount(*resource);
    _state.gain(connection, *resource, static_cast<uint32_t>(std::min(added, room)), now());
}

// Only charges the gold; delivering the goods is left to the caller. A price in `prices` wins over
// the shop's offer.
uint16_t PeerItems::buy(PeerConnection& connection, uint32_t itemType, uint32_t data1, uint32_t count) {
    std::optional<uint32_t> price;
    if (auto listed = prices.find({itemType, data1}); listed != prices.end())
        price = listed->second;
    else if (const PeerShop::Goods* offer = _shop ? _shop->goldOffer(itemType, data1) : nullptr)
        price = offer->price;
    if (!price) return NOT_FOR_SALE;
    // The product is 64 bits wide, since 50 gold times 100000000 items is 5000000000 and would
    // wrap in 32. It is compared with the gold held before being narrowed for `spend`.
    const uint64_t cost = uint64_t{*price} * count;
    if (cost > _state.amount(GOLD) || !_state.spend(connection, GOLD, static_cast<uint32_t>(cost), now()))
        return NO_GOLD;
    return 0;
}

void PeerItems::give(PeerConnection& connection, uint32_t itemType, uint32_t data1, uint32_t count,
                     uint32_t data2) {
    constexpr uint16_t ITEM_ADD = 4, ITEM_UPDATE = 5;
    // Stacks made here are numbered from 9000, clear of the sample bag's ids.
    constexpr uint64_t FIRST_GIVEN_ID = 9000;
    // Data 2 has to match as well here, while `spendOrBuy` looks only at type and data 1.
    auto held = std::find_if(bag.begin(), bag.end(), [&](const PeerFrames::Item& item) {
        return item.itemType == itemType && item.data1 == data1 && item.data2 == data2;
    });
    if (held != bag.end()) {
        held->amount += count;
        connection.send(PeerFrames::itemInfo(ITEM_UPDATE, 0, {*held}));
        return;
    }
    uint64_t id = FIRST_GIVEN_ID;
    // One above the highest id in the bag, but at least 9000: the sample bag's ids 1 to 3 give
    // 9000, the next new stack 9001.
    for (const PeerFrames::Item& item : bag) id = std::max(id, item.id + 1);
    bag.push_back({id, itemType, count, 0, data1, data2});
    connection.send(PeerFrames::itemInfo(ITEM_ADD, 0, {bag.back()}));
}

bool PeerItems::spendOrBuy(PeerConnection& connection, uint32_t itemType, uint32_t data1) {
    for (auto& stack : bag) {
        if (stack.itemType == itemType && stack.data1 == data1 && stack.amount > 0) {
            // Returns straight after `take`, because an erased stack would invalidate the loop's
            // iterators.
            take(connection, stack, 1);
            return true;
        }
    }
    return buy(connection, itemType, data1, 1) == 0;
}

// The stack has to be an element of `bag` holding at least `count`, or the unsigned amount wraps.
// After the last item is taken the caller's reference is no longer valid.
void PeerItems::take(PeerConnection& connection, PeerFrames::Item& stack, uint32_t count) {
    stack.amount -= count;
    if (stack.amount > 0) {
        connection.send(PeerFrames::itemInfo(UPDATE, 0, {stack}));
        return;
    }
    PeerFrames::ItemHead head;
    head.itemId = stack.id;
    connection.send(PeerFrames::itemInfo(DEL, 0, {}, head));
    // The id is copied because `stack` refers into the vector whose elements are being moved.
    const uint64_t id = stack.id;
    bag.erase(std::remove_if(bag.begin(), bag.end(), [&](const auto& item) { return item.id == id; }),
              bag.end());
}

void PeerItems::streamBag(PeerConnection& connection) {
    connection.send(PeerFrames::itemInfo(LIST_BEGIN, 0));
    // A page size of 0 counts as 1, otherwise the loop would not advance. Three stacks at two per
    // page make pages of 2 and 1; an empty bag sends just begin and end.
    const size_t perPage = std::max<size_t>(itemsPerPage, 1);
    for (size_t first = 0; first < bag.size(); first += perPage) {
        auto begin = bag.begin() + static_cast<std::ptrdiff_t>(first);
        auto end = bag.begin() + static_cast<std::ptrdiff_t>(std::min(first + perPage, bag.size()));
        connection.send(PeerFrames::itemInfo(LIST_DATA, 0, {begin, end}));
    }
    connection.send(PeerFrames::itemInfo(LIST_END, 0));
}

}  // namespace testpeer
