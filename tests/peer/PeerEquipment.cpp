/*
 * Serves hero equipment requests against a list of pieces, the player's amounts and the bag.
 * answer() checks the request's layout and the login, finds the named piece, and lets one helper
 * per action do the work and return a result code, 0 for success. The helpers push bag, queue and
 * new-piece changes themselves, so those reach the client before the answer; changed pieces are
 * gathered and pushed after it. Forging orders can be handed to the building jobs, which call back
 * here when a job ends.
 */
#include "peer/PeerEquipment.h"

#include <algorithm>
#include <initializer_list>

#include "game/module/forge/net/EquipInfo.h"
#include "game/net/core/FieldsWrite.h"

#include "peer/PeerBuildings.h"
#include "peer/PeerItems.h"
#include "peer/PeerPlayerState.h"
#include "peer/TestPeer.h"
#include "peer/Wire.h"

namespace testpeer {

namespace {

// ADD, UPDATE, DEL and ADD_PACKAGE are used only in frames the peer sends. As a request without a
// piece they end in NOT_SUPPORTED.
constexpr uint16_t LIST = 1, ADD = 2, UPDATE = 3, DEL = 4, EQUIP = 5, UNEQUIP = 6, MAKE = 7, RESOLVE = 8;
constexpr uint16_t GEM_COMBINE = 9, TAKE_OUT_GEM = 10, EMBED_GEM = 11, ADD_PACKAGE = 13;
constexpr uint16_t QUEUE_ADDED = 2, ITEM_ADD = 4;
// An 8-byte id and nine 4-byte words: 8 + 9 * 4 = 44.
constexpr size_t PIECE_SIZE = 44;

struct Request {
    uint16_t action = 0;
    uint32_t itemType = 0, param = 0;
    std::vector<uint64_t> pieces;
};

// Parses strictly: fields a request has no use for must be 0, and the bytes left must fit the
// piece count exactly. The head is 20 bytes, so a body is 20 bytes long without a piece and 64
// with one.
Request readRequest(const ReceivedFrame& frame) {
    WireReader body(frame.body());
    Request r;
    r.action = body.u16();
    if (body.u16() != 0) throw WireError("the result word must be 0");
    if (body.u32() != 0) throw WireError("the user word must be 0");
    r.itemType = body.u32();
    r.param = body.u32();
    if (body.u16() != 0) throw WireError("the end flag must be 0");
    const uint16_t count = body.u16();
    if (count > 1) throw WireError("a request names at most one piece");
    if (body.left() != count * PIECE_SIZE) throw WireError("the piece count does not match the pieces");
    for (uint16_t i = 0; i < count; ++i) {
        r.pieces.push_back(body.u64());
        for (int word = 0; word < 9; ++word)
            if (body.u32() != 0) throw WireError("a piece of a request carries only its id");
    }
    body.expectEnd();
    return r;
}

// Types that share all but their last four digits share a slot: 110001 and 110002 both give 11,
// while 120001 gives 12.
uint32_t slotOf(uint32_t type) {
    return type / 10000;
}

}  // namespace

PeerEquipment::PeerEquipment(TestPeer& peer, PeerPlayerState& state, PeerItems& items)
    : _peer(peer), _state(state), _items(items) {
    peer.setHandler(Role::Game, EQUIP_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answer(c, f); });
    // This takes over the bag's onUse callback, replacing one set earlier. Using two widening
    // items at 4 cells each turns a size of 20 into 28, and the client is told the new total, not
    // the increase.
    items.onUse = [this](PeerConnection& c, uint32_t itemType, uint32_t count) {
        if (itemType != bagWideningItem) return;
        bagSize += bagWidening * count;
        c.send(frame(ADD_PACKAGE, 0, cityId(), bagSize, 0, {}));
    };
}

// The artifact must stay last: giveSampleAccount() drops the last piece and giveForgeSamples()
// adds just that one.
std::vector<PeerEquipment::Piece> PeerEquipment::samplePieces(uint32_t nowSeconds) {
    constexpr uint32_t threeDays = 3 * 86400;
    return {{9001, 110001, 1, 0, 1, 1, {240001, 0, 0, 0}},
            {9002, 110002, 1, 0, 0, 0, {}},
            {9003, 120001, 1, 0, 0, 1, {}},
            {9004, 150002, 1, 0, 2, 0, {}},
            {ARTIFACT_ID, 130101, 1, nowSeconds + threeDays, 0, 1, {}}};
}

std::vector<PeerFrames::Item> PeerEquipment::forgeSampleBag() {
    return {{60, 710001, 6, 0, 0, 0}, {67, 710002, 2, 0, 0, 0}, {68, 200201, 3, 0, 0, 0},
            {63, 200101, 4, 0, 0, 0}, {64, 200102, 8, 0, 0, 0}, {65, 200103, 11, 0, 0, 0},
            {66, 200106, 10, 0, 0, 0}};
}

// Replaces the whole list, so it has to run before giveForgeSamples(), or the artifact is lost
// again.
void PeerEquipment::giveSampleAccount() {
    pieces = samplePieces(now());
    pieces.pop_back();  // the artifact comes with the forge's samples
    bagSize = 20;
}

void PeerEquipment::giveForgeSamples() {
    pieces.push_back(samplePieces(now()).back());
    for (const PeerFrames::Item& item : forgeSampleBag()) _items.bag.push_back(item);
}

void PeerEquipment::forgeSampleCity(PeerCity& city) {
    if (std::none_of(city.buildings.begin(), city.buildings.end(),
                     [](const PeerBuilding& b) { return b.type == FORGE; }))
        city.buildings.push_back({.id = 1012, .type = FORGE, .level = 5, .index = FORGE_SLOT});
}

void PeerEquipment::runJobs(PeerBuildings& jobs) {
    _jobs = &jobs;
    // The ender also runs for a job that ends unfinished, and then no piece is made. The piece's
    // type travels in the job's data1, where queueForge() put it; the new piece is not worn and
    // has no gems.
    jobs.setJobEnder(FORGE_QUEUE_TYPE,
                     [this](PeerConnection& c, const PeerFrames::Queue& job, bool finished) {
                         if (!finished) return;
                         Piece piece;
                         piece.id = _nextId++;
                         piece.type = job.data1;
                         pieces.push_back(piece);
                         c.send(frame(ADD, 0, cityId(), 0, 0, {piece}));
                     });
}

// Gives 0 for an account without a city.
uint32_t PeerEquipment::cityId() const {
    const auto& cities = _peer.options().account.cities;
    return cities.empty() ? 0 : cities.front().cityId;
}

uint32_t PeerEquipment::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

// The pointer goes into `pieces`, so adding or erasing a piece may invalidate it. An unknown id
// gives null.
PeerEquipment::Piece* PeerEquipment::find(uint64_t id) {
    auto found = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.id == id; });
    return found == pieces.end() ? nullptr : &*found;
}

std::vector<uint8_t> PeerEquipment::frame(uint16_t action, uint16_t result, uint32_t userId, uint32_t param,
                                          uint16_t endFlag, const std::vector<Piece>& list) {
    FrameWriter f(EQUIP_INFO);
    f.u16(action).u16(result);
    // A refusal ends after the action and the result code, so the other arguments are ignored.
    if (result != 0) return f.bytes();
    game::EquipInfoReceiveVo reply;
    reply.nUserID = userId;
    reply.nParam = param;
    reply.sEndFlag = endFlag;
    reply.sCount = static_cast<uint32_t>(list.size());
    for (const Piece& p : list) {
        game::EquipInfoVo& piece = reply.pieces.emplace_back();
        piece.i64ID = game::UInt64::fromValue(p.id);
        piece.idEquipType = p.type;
        piece.nAmount = p.amount;
        piece.nEndTime = p.endTime;
        piece.nStar = p.star;
        piece.nState = p.state;
        piece.nGemType.assign(p.gems.begin(), p.gems.end());
    }
    return f.raw(game::FieldsWrite::bytesOf(reply)).bytes();
}

void PeerEquipment::sendList(PeerConnection& connection, uint32_t userId, const std::vector<Piece>& list) {
    // A page size of 0 counts as 1; otherwise `first` would never advance and the loop would not
    // end.
    const size_t perPage = std::max<size_t>(piecesPerPage, 1);
    size_t first = 0;
    // The body runs at least once, so an empty list still sends one page with the end flag. Five
    // pieces at two per page go out as 2, 2 and 1, and only the third page has the flag and the
    // bag size.
    do {
        const size_t end = std::min(first + perPage, list.size());
        const bool last = end == list.size();
        connection.send(frame(LIST, 0, userId, last ? bagSize : 0, last ? 1 : 0,
                              {list.begin() + static_cast<std::ptrdiff_t>(first),
                               list.begin() + static_cast<std::ptrdiff_t>(end)}));
        first = end;
    } while (first < list.size());
}

void PeerEquipment::pushOtherPlayer(uint32_t city) {
    auto connection = _peer.latest(Role::Game);
    // A city with no entry gets an empty one from the map's operator[], and the client receives a
    // single empty page.
    if (connection) sendList(*connection, city, otherPlayers[city]);
}

// Keeps at most one worn piece per slot. With the sample pieces, wearing 9002 (type 110002) takes
// off 9001 (type 110001), as both are in slot 11. `changed` receives copies, so each state is set
// before its piece is added, and the pieces taken off come ahead of the one put on.
uint16_t PeerEquipment::wear(PeerConnection&, Piece& piece, std::vector<Piece>& changed) {
    if (piece.state == 1) return ALREADY;
    for (Piece& other : pieces) {
        if (other.state == 1 && slotOf(other.type) == slotOf(piece.type)) {
            other.state = 0;
            changed.push_back(other);
        }
    }
    piece.state = 1;
    changed.push_back(piece);
    return 0;
}

uint16_t PeerEquipment::gemSlot(PeerConnection& c, Piece& piece, uint16_t action, uint32_t gemType,
                                uint32_t slot) {
    if (slot < 1 || slot > 4) return BAD_SLOT;
    // Slots count from 1 on the wire. This is a reference, so assigning to `gem` changes the piece
    // itself.
    uint32_t& gem = piece.gems[slot - 1];
    if (action == EMBED_GEM) {
        if (gem != 0 || gemType == 0) return BAD_SLOT;
        // Spending comes after the slot checks, so a request refused for its slot costs nothing.
        if (!_items.spendOrBuy(c, gemType, 0)) return NO_GEM;
        gem = gemType;
        return 0;
    }
    if (gemType != 0) throw WireError("taking out a gem names no gem type");
    if (gem == 0) return BAD_SLOT;
    _items.bag.push_back({_nextBagId++, gem, 1, 0, 0, 0});
    c.send(PeerFrames::itemInfo(4, 0, {_items.bag.back()}));
    // Cleared only now, because the new bag stack above takes its type from this same variable.
    gem = 0;
    return 0;
}

uint16_t PeerEquipment::queueForge(PeerConnection& c, uint32_t type) {
    const PeerRules::Forging* row = rules->forging(type);
    const uint32_t coins = row ? row->coins : forgeCoins;
    // `forgeSeconds` wins over the recipe's time, which in turn wins over the default. The coins
    // have no such override.
    const uint32_t seconds = forgeSeconds.value_or(row ? row->seconds : defaultForgeSeconds);
    // The amount is compared before spend() is called, so an order beyond the coins held changes
    // nothing here.
    if (coins > _state.amount(COINS) || !_state.spend(c, COINS, coins, now())) return NO_COINS;
    PeerFrames::Queue job;
    job.type = FORGE_QUEUE_TYPE;
    job.data1 = type;
    // The building jobs receive only the type and data1, with the duration passed separately.
    // Without them the id, the owner and both times are filled in here, and the job is merely
    // announced.
    if (_jobs) {
        _jobs->addJob(c, job, seconds);
        return 0;
    }
    job.id = _nextQueueId++;
    job.playerId = cityId();
    job.startTime = now();
    job.endTime = now() + seconds;
    c.send(PeerFrames::timeQueues(QUEUE_ADDED, {job}));
    return 0;
}

uint16_t PeerEquipment::composeGems(PeerConnection& c, uint32_t gemType, uint32_t count) {
    const uint32_t below = gemType - 1;
    // The last two digits are taken as the level, so 200101 has no level below it and is refused.
    // This test also covers type 0, for which the subtraction above wraps around.
    if (gemType % 100 <= 1 || count == 0) return FEW_GEMS;
    uint32_t needed = count * gemsPerCompose;
    // The gems may lie in several stacks, so the total is checked before any are taken; a refusal
    // leaves the bag as it was. Two gems of 200103 at four each need 8 of 200102, which is just
    // what the forge sample bag holds.
    uint32_t held = 0;
    for (const auto& stack : _items.bag)
        if (stack.itemType == below) held += stack.amount;
    if (held < needed) return FEW_GEMS;
    while (needed > 0) {
        // Searched again on each pass, so no iterator is kept across take(), which is free to
        // change the bag.
        auto stack = std::find_if(_items.bag.begin(), _items.bag.end(),
                                  [&](const auto& item) { return item.itemType == below; });
        const uint32_t taken = std::min(needed, stack->amount);
        needed -= taken;
        _items.take(c, *stack, taken);
    }
    _items.bag.push_back({_nextBagId++, gemType, count, 0, 0, 0});
    c.send(PeerFrames::itemInfo(ITEM_ADD, 0, {_items.bag.back()}));
    return 0;
}

// `pay` chooses the road: 0 queues an order for coins, 1 buys the piece at once for gold, and
// other values are refused before anything is spent.
uint16_t PeerEquipment::forge(PeerConnection& c, uint32_t type, uint32_t pay) {
    if (pay == 0) return queueForge(c, type);
    if (pay != 1) return NOT_SUPPORTED;
    if (forgePrice > _state.amount(PeerPlayerState::GOLD) ||
        !_state.spend(c, PeerPlayerState::GOLD, forgePrice, now()))
        return NO_GOLD;
    Piece piece;
    piece.id = _nextId++;
    piece.type = type;
    pieces.push_back(piece);
    c.send(frame(ADD, 0, cityId(), 0, 0, {piece}));
    return 0;
}

void PeerEquipment::answer(PeerConnection& connection, const ReceivedFrame& received) {
    const Request r = readRequest(received);
    if (!connection.loggedIn) throw WireError("request before the login");
    const bool onePiece = r.action == EQUIP || r.action == UNEQUIP || r.action == RESOLVE ||
                          r.action == TAKE_OUT_GEM || r.action == EMBED_GEM;
    // Fails both ways: when an action that needs a piece names none, and when one that needs none
    // names one. From here on `r.pieces.front()` exists whenever `onePiece` is true.
    if (onePiece != (r.pieces.size() == 1)) throw WireError("the action's piece is missing or not its own");
    if (r.action == LIST) {
        sendList(connection, cityId(), pieces);
        return;
    }
    Piece* piece = onePiece ? find(r.pieces.front()) : nullptr;
    uint16_t result = 0;
    std::vector<Piece> changed;
    // Skips the switch, whose piece actions dereference the pointer.
    if (onePiece && !piece) result = NO_PIECE;
    if (result == 0) {
        switch (r.action) {
            case EQUIP:
                result = wear(connection, *piece, changed);
                break;
            case UNEQUIP:
                result = piece->state == 1 ? 0 : ALREADY;
                if (result == 0) {
                    piece->state = 0;
                    changed.push_back(*piece);
                }
                break;
            case TAKE_OUT_GEM:
            case EMBED_GEM:
                result = gemSlot(connection, *piece, r.action, r.itemType, r.param);
                if (result == 0) changed.push_back(*piece);
                break;
            // Left for after the refusal check, since a break-down has its own pair of frames
            // instead of the common answer.
            case RESOLVE:
                break;
            case MAKE:
                result = forge(connection, r.itemType, r.param);
                break;
            case GEM_COMBINE:
                result = composeGems(connection, r.itemType, r.param);
                break;
            default:
                result = NOT_SUPPORTED;
                break;
        }
    }
    if (result != 0) {
        connection.send(frame(r.action, result, 0, 0, 0, {}));
        return;
    }
    if (r.action == RESOLVE) {
        // A copy, because erasing moves the later pieces down and `piece` would no longer point to
        // the removed one. Both frames below are built from it.
        const Piece gone = *piece;
        pieces.erase(
            std::remove_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.id == gone.id; }),
            pieces.end());
        connection.send(frame(RESOLVE, 0, cityId(), 0, 0, {gone}));
        connection.send(frame(DEL, 0, cityId(), 0, 0, {gone}));
        return;
    }
    // The answer repeats the request's param and lists no pieces; their new state comes in the
    // update that follows. For wearing, that one update covers the piece put on and those taken
    // off.
    connection.send(frame(r.action, 0, cityId(), r.param, 0, {}));
    if (!changed.empty()) connection.send(frame(UPDATE, 0, cityId(), 0, 0, changed));
}

}  // namespace testpeer
