/*
 * Answers four kinds of city request out of plain public fields that a test fills beforehand and
 * can read afterwards. Each handler reads its whole body first, so a malformed one throws
 * WireError before the login check or any change, then decides on a result code, updates the
 * fields and sends its reply. Gold and chest resources go through the shared PeerPlayerState,
 * while chests, the investment and building outputs live in this object. Time is taken from the
 * peer's options, so countdowns and due dates follow the server time set there.
 */
#include "peer/PeerCityServices.h"

#include <algorithm>
#include <memory>

#include "game/data/vo/chest/ChestCDInfoReceiveVo.h"
#include "game/module/centralCity/net/CentralCity.h"
#include "game/module/city/net/ResourceCollect.h"
#include "game/module/treasury/net/Treasury.h"
#include "game/net/core/FieldsWrite.h"
#include "peer/PeerAwards.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerRequest.h"
#include "peer/TestPeer.h"

namespace testpeer {

namespace {

constexpr uint16_t CD_CHEST = 5135, BANK_INFO = 5123, CHANGE_NAME = 5098, RESOURCE_COLLECT = 5234;
// 5135 actions.
constexpr uint16_t CREATE = 1, OPEN = 2, QUERY = 3, QUERY_ACTIVITY = 4, SYN_ACTIVITY = 5, GET_ACTIVITY = 6;
// 5123 actions.
constexpr uint16_t BANK_QUERY = 1, DEPOSIT = 2, TAKE_OUT = 3, TAKE_OUT_CONFIRMED = 4;
// 5234 actions.
constexpr uint16_t COLLECT_BY_ID = 2, COLLECT_ALL = 4, ASK_SYN = 5;
// Bytes the name takes in a rename request, whatever its length; the expectEnd after it relies on
// this width.
constexpr size_t NAME_WIDTH = 32;

}  // namespace

// The handlers capture `this`, so this object has to stay alive for as long as the peer may
// dispatch frames to them.
PeerCityServices::PeerCityServices(TestPeer& peer, PeerPlayerState& state) : _peer(peer), _state(state) {
    peer.setHandler(Role::Game, CD_CHEST,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerChest(c, f); });
    peer.setHandler(Role::Game, BANK_INFO,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerBank(c, f); });
    peer.setHandler(Role::Game, CHANGE_NAME,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerRename(c, f); });
    peer.setHandler(Role::Game, RESOURCE_COLLECT,
                    [this](PeerConnection& c, const ReceivedFrame& f) { answerCollect(c, f); });
}

// Whole seconds, rounded down: 1500999 ms gives 1500.
uint32_t PeerCityServices::now() const {
    return static_cast<uint32_t>(_peer.options().serverTimeMs / 1000);
}

// Static and free of any connection, so that both a direct answer and the unasked sync frame can
// be built from it. An empty Chest still yields a full chest body, with zero times and no items.
std::vector<uint8_t> PeerCityServices::chestFrame(uint16_t action, uint16_t result, const Chest& c) {
    game::ChestCDInfoReceiveVo vo;
    vo.nStartTime = c.startTime;
    vo.nEndTime = c.endTime;
    vo.nData = c.id;
    for (const ChestItem& item : c.items)
        vo.stChest.push_back(std::make_shared<game::ChestCDDataVo>(
            game::ChestCDDataVo{item.itemType, item.data1, item.data2, item.amount}));
    return PeerRequest::reply(CD_CHEST, action, result).raw(game::FieldsWrite::bytesOf(vo)).bytes();
}

void PeerCityServices::sendChest(PeerConnection& connection, uint16_t action, uint16_t result,
                                 const Chest& c) {
    connection.send(chestFrame(action, result, c));
}

bool PeerCityServices::syncActivityChests() {
    return _peer.sendTo(Role::Game, chestFrame(SYN_ACTIVITY, 0, Chest{}));
}

// The start, end and data fields are read only to move past them; of the body, the action and the
// id decide the answer, and the id matters for GET_ACTIVITY alone.
void PeerCityServices::answerChest(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    body.u32();  // start
    body.u32();  // end
    const uint32_t id = body.u32();
    body.u32();  // data
    if (body.u32() != 0 || body.left() != 0) throw WireError("a chest request lists no chest");
    PeerRequest::requireLogin(connection);
    // A refusal ends after action and result, with no chest body behind them.
    auto refuse = [&](uint16_t result) {
        connection.send(PeerRequest::reply(CD_CHEST, action, result).bytes());
    };
    switch (action) {
        case QUERY:
            if (!chest) return refuse(NO_CHEST);
            return sendChest(connection, QUERY, 0, *chest);
        case CREATE:
            if (chest) return refuse(CHEST_EXISTS);
            // The timed chest has id 0. Created at 1000 with 3600 seconds, it ends at 4600 and can
            // be opened from exactly 4600 on, because OPEN refuses only while the end lies after
            // now.
            chest = Chest{0, now(), now() + chestSeconds, chestContent};
            return sendChest(connection, CREATE, 0, *chest);
        case OPEN: {
            if (!chest) return refuse(NO_CHEST);
            if (chest->endTime > now()) return refuse(CHEST_NOT_READY);
            // Copied because reset destroys the stored chest, while the reply and the credit still
            // need its items. Clearing it first also means a second OPEN finds no chest and cannot
            // pay twice.
            const Chest opened = *chest;
            chest.reset();
            sendChest(connection, OPEN, 0, opened);
            return credit(connection, opened);
        }
        case QUERY_ACTIVITY:
            // Unlike the other refusals, this one carries an empty chest body behind the result.
            // With chests present, each goes out in its own frame with result 0.
            if (activityChests.empty())
                return sendChest(connection, QUERY_ACTIVITY, NO_ACTIVITY_CHEST, Chest{});
            for (const Chest& c : activityChests) sendChest(connection, QUERY_ACTIVITY, 0, c);
            return;
        case GET_ACTIVITY: {
            auto held = std::find_if(activityChests.begin(), activityChests.end(),
                                     [&](const Chest& c) { return c.id == id; });
            if (held == activityChests.end()) return refuse(NO_SUCH_CHEST);
            // The copy must come before the erase, which invalidates `held`.
            const Chest collected = *held;
            activityChests.erase(held);
            sendChest(connection, GET_ACTIVITY, 0, collected);
            return credit(connection, collected);
        }
        default:
            return refuse(NOT_SUPPORTED);
    }
}

void PeerCityServices::credit(PeerConnection& connection, const Chest& opened) {
    // The chest's resources reach the counters; other items are the bag's to give.
    std::vector<PeerAwards::Amount> resources;
    // One amount per item, in item order; data1 and data2 play no part in the credit.
    for (const ChestItem& item : opened.items)
        resources.push_back({PeerAwards::resourceOfItem(item.itemType), item.amount});
    PeerAwards::give(_state, connection, resources, now());
}

// Decides and applies a bank action but sends no bank reply: the returned code goes to answerBank,
// which frames it. 0 means done.
uint16_t PeerCityServices::bank(PeerConnection& connection, uint16_t action, uint32_t plan, int32_t amount) {
    switch (action) {
        case BANK_QUERY:
            return 0;
        case DEPOSIT: {
            auto found = plans.find(plan);
            if (found == plans.end()) return NO_PLAN;
            if (investment) return BANK_BUSY;
            // The spend stands last, after the plan and busy checks, so that a request refused for
            // those reasons costs no gold. Testing for amounts of 0 or less first keeps a negative
            // one from reaching the unsigned cast, where -1 would become 4294967295.
            if (amount <= 0 ||
                !_state.spend(connection, PeerPlayerState::GOLD, static_cast<uint32_t>(amount), now()))
                return NO_CASH;
            // Multiplied in 64 bits, since 50000000 at 50 percent passes through 2500000000, more
            // than an int32_t holds. The division drops fractions: 250 at 5 percent earns 12, for
            // a payout of 262.
            const int32_t interest = static_cast<int32_t>(int64_t{amount} * found->second.percent / 100);
            // The initialiser is positional: plan, expiry, payout, then the bare amount. Payout
            // and amount share a type, so swapping them would compile and quietly change what a
            // withdrawal pays.
            investment = Investment{plan, static_cast<int32_t>(now() + found->second.seconds),
                                    amount + interest, amount};
            return 0;
        }
        case TAKE_OUT:
        case TAKE_OUT_CONFIRMED: {
            if (!investment || investment->plan != plan) return NO_INVESTMENT;
            const bool due = investment->expiry <= static_cast<int32_t>(now());
            // Before the expiry, TAKE_OUT only reports NOT_DUE and keeps the investment running;
            // TAKE_OUT_CONFIRMED goes on. With 250 deposited and a payout of 262, confirming early
            // returns 250, while either action returns 262 once due.
            if (!due && action == TAKE_OUT) return NOT_DUE;
            // Taken out early, the deposit comes back without its interest.
            const int32_t paid = due ? investment->payout : investment->amount;
            _state.gain(connection, PeerPlayerState::GOLD, static_cast<uint32_t>(paid), now());
            investment.reset();
            return 0;
        }
        default:
            return NOT_SUPPORTED;
    }
}

void PeerCityServices::answerBank(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t plan = body.u32();
    const auto amount = static_cast<int32_t>(body.u32());
    if (body.u32() != 0) throw WireError("the bank request's count must be 0");
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // Has to run before the reply is filled, because the list shows the investment as the action
    // left it: present after a deposit, gone after a withdrawal.
    const uint16_t result = bank(connection, action, plan, amount);
    FrameWriter reply = PeerRequest::reply(BANK_INFO, action, result);
    if (result == 0) {
        game::TreasuryReceiveVo vo;
        vo.idData = static_cast<int32_t>(plan);
        vo.nData = amount;
        if (investment)
            vo.TreasuryList.push_back(std::make_shared<game::TreasuryItemVo>(game::TreasuryItemVo{
                static_cast<int32_t>(investment->plan), investment->expiry, investment->payout}));
        reply.raw(game::FieldsWrite::bytesOf(vo));
    }
    connection.send(reply.bytes());
}

void PeerCityServices::answerRename(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const std::string name = body.fixedStr(NAME_WIDTH);
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    auto& cities = _peer.options().account.cities;
    uint16_t result = 0;
    // The first matching reason wins, and the last branch writes the name only when none applied.
    // An account without cities still gets result 0, and `renamed` is still called.
    if (action != 1 && action != 2)
        result = NOT_SUPPORTED;
    else if (name.empty())
        result = EMPTY_NAME;
    else if (takenNames.count(name))
        result = NAME_TAKEN;
    else if (!cities.empty())
        cities.front().cityName = cities.front().heroName = name;
    if (result == 0 && renamed) renamed(name);
    // The answer body follows a refusal too, with its name left unset.
    game::CentralCityReceiveVo answer;
    if (result == 0) answer.name = name;
    FrameWriter reply = PeerRequest::reply(CHANGE_NAME, action, result);
    connection.send(reply.raw(game::FieldsWrite::bytesOf(answer)).bytes());
}

void PeerCityServices::answerCollect(PeerConnection& connection, const ReceivedFrame& frame) {
    WireReader body(frame.body());
    const uint16_t action = PeerRequest::action(body);
    const uint32_t buildType = body.u32();
    const uint64_t id = body.u64();
    body.u32();  // parameter
    body.expectEnd();
    PeerRequest::requireLogin(connection);
    // Actions 2 to 4 collect and 5 only reports. Action 3 has no constant here; it passes this
    // test and collects from every output, as COLLECT_ALL does.
    if (action != ASK_SYN && (action < COLLECT_BY_ID || action > COLLECT_ALL)) {
        connection.send(PeerRequest::reply(RESOURCE_COLLECT, action, NOT_SUPPORTED).bytes());
        return;
    }
    game::ResourceCollectReceiveVo vo;
    vo.nBuildType = buildType;
    vo.i64BuildID = action == COLLECT_BY_ID ? game::UInt64::fromValue(id) : game::UInt64();
    game::ResourceCollectReceiveVo::Reports reports;
    reports.sEndFlag = 1;
    // The amount is added to the total before it is cleared, and the report is made after that, so
    // it shows the emptied building. Collecting everything from outputs of 30 and 20 adds 50 to
    // nParam and reports 0 for both. An id that matches no output is still answered with result 0,
    // with no report.
    for (Output& out : outputs) {
        if (action == COLLECT_BY_ID && out.buildingId != id) continue;
        if (action != ASK_SYN) {
            vo.nParam += out.amount;
            out.amount = 0;
            out.lastCollect = out.lastUpdate = now();
        }
        reports.stMsg.push_back(
            {game::UInt64::fromValue(out.buildingId), out.lastCollect, out.lastUpdate, out.amount});
    }
    FrameWriter reply = PeerRequest::reply(RESOURCE_COLLECT, action, 0);
    // Two structures back to back in one frame: the totals must come before the reports.
    reply.raw(game::FieldsWrite::bytesOf(vo)).raw(game::FieldsWrite::bytesOf(reports));
    connection.send(reply.bytes());
}

}  // namespace testpeer
