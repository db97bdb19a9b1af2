// Two headless clients, two accounts of the local test peer in one alliance
// world, pressed and typed as two players' fingers would. A founds an
// alliance that takes members by application; B finds it past the join
// list's first page and applies; A sees the applicants' badge and takes B in,
// and B's panel turns to the member face. B asks the alliance's help with an
// upgrade and A helps from the hub's help page. A starts a rally from the
// country map and watches it in the war room; B joins it from the war page,
// and A's rally window shows B's march. B sends A wood from the
// marketplace. A buys in the loyalty shop, hands B the lead, and B's
// management menu becomes the leader's; A leaves and is back on the join tab.
// Every step is checked in the frames each peer received.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures of both clients.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AllianceHubMenuRoad.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerAllianceShops.h"
#include "peer/PeerMap.h"
#include "peer/PeerMarket.h"
#include "peer/PeerRallies.h"
#include "peer/PeerSharedAlliance.h"

namespace e2e {
namespace {

using testpeer::PeerAlliance;
using testpeer::PeerSharedAlliance;

constexpr uint16_t ALLIANCE_LIST = 5107, ALLIANCE_CREATE = 5100, ALLIANCE_MEMBER = 5101, ALLIANCE_MAIN = 5109;
constexpr uint16_t ALLIANCE_HELP = 5102, TIME_QUEUE = 5082, BUILD = 5081;
constexpr uint16_t CREATE = 1, APPLY = 1, QUIT = 2, ACCEPT = 6, ABDICATE = 11, ASK_HELP = 7, HELP_ONE = 3;
constexpr uint16_t SHOP_INFO = 5029, SHOP_QUERY = 1, SHOP_BUY = 5;
constexpr uint16_t MARCH_OPERATE = 5207, MARCH_START = 1, MARCH_TIME = 6, MARKET_CHECK = 15;
constexpr uint16_t RALLY_MARCHES = 8, WAR_MASS = 5214, QUERY_ATTACKS = 1, QUERY_ONE_RALLY = 10;
const std::string WAR_ROOM = "citySlot13";
constexpr uint32_t WOOD = 104;
const std::string MARKETPLACE = "citySlot23";
constexpr uint32_t FOUNDED = PeerAlliance::CREATED_ALLIANCE;
// The hub's entries: the shops, help, management and leaving; the management menu's transfer row.
constexpr int SHOP_ENTRY = 1, WAR_ENTRY = 3, HELP_ENTRY = 5, MANAGE_ENTRY = 8, LEAVE_ENTRY = 9,
              TRANSFER_ROW = 7;
// The loyalty shop's unlimited good, at 100 of the sample's 250 loyalty.
constexpr uint32_t LOYALTY_SHOP = testpeer::PeerAllianceShops::LOYALTY_SHOP, LOYALTY_GOOD = 30001;
constexpr uint32_t LOYALTY_TYPE = testpeer::PeerAllianceShops::LOYALTY_TYPE,
                   LOYALTY_LEFT = testpeer::PeerAllianceShops::SAMPLE_LOYALTY - 100;
constexpr const char* LOYALTY_BUY = "allianceShop:loyal:buy:1003&30001&0&0&1";
// The city hall of both sample cities, on slot 1.
constexpr uint64_t CITY_HALL_ID = 1001;

class AllianceTwoPlayersRoadTest : public AllianceHubMenuRoadTest {
protected:
    enum Player { A, B };

    // A's city hall stands at level 5, as founding asks; B is the second account.
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        if (_making == B) options.account = PeerSharedAlliance::secondAccount();
        testpeer::SampleWorld::prepare(options);
        // B's city a few cells from A's, clear of the sample's farm, monster and holy land.
        if (_making == B) options.account.cities.front().posX = 84, options.account.cities.front().posY = 346;
        if (_making == A)
            for (testpeer::PeerBuilding& building : options.account.cities.front().buildings)
                if (building.type == 1) building.level = 5;
        return options;
    }

    // Each player's peer, world and client are made by the one-client set-up in turn; the
    // fixture's own members always hold the player being driven, the other waits aside.
    void SetUp() override {
        AllianceHubMenuRoadTest::SetUp();
        if (HasFatalFailure()) return;
        swapAside();
        _making = B;
        AllianceHubMenuRoadTest::SetUp();
        if (HasFatalFailure()) return;
        _driving = B;
        // The resources sent between the two are counted to the unit: neither city produces meanwhile.
        _aside.world->production.pause();
        world->production.pause();
        shared = std::make_unique<PeerSharedAlliance>(
            PeerSharedAlliance::Side{*_aside.peer, *_aside.world, *_aside.playerState},
            PeerSharedAlliance::Side{*peer, *world, *playerState});
    }
    void TearDown() override {
        shared.reset();  // before the worlds whose handlers it wraps
        AllianceHubMenuRoadTest::TearDown();
        swapAside();
        AllianceHubMenuRoadTest::TearDown();
    }

    // The waits serve the other player too: its peer answers and its client reads on.
    void serveAlongside() override {
        if (_aside.peer) _aside.peer->poll();
        if (_aside.client) _aside.client->pump(std::chrono::milliseconds(0));
    }

    // From now on the commands, waits and records are those of `player`.
    void drive(Player player) {
        if (player == _driving) return;
        swapAside();
        _driving = player;
    }
    // The frames of that protocol the driven player's client sent, from `from` on, with that action.
    std::vector<std::vector<uint8_t>> actions(uint16_t protocol, uint16_t action, size_t from = 0) const {
        std::vector<std::vector<uint8_t>> out;
        const auto all = bodies(protocol);
        for (size_t i = from; i < all.size(); ++i)
            if (bodyAction(all[i]) == action) out.push_back(all[i]);
        return out;
    }
    // Waits for one more request of that protocol and action, and gives its body.
    std::vector<uint8_t> nextAction(uint16_t protocol, uint16_t action, size_t before) {
        std::vector<uint8_t> body;
        EXPECT_TRUE(until([&] { return !actions(protocol, action, before).empty(); }))
            << protocol << " action " << action << " was not sent";
        const auto sentNow = actions(protocol, action, before);
        if (!sentNow.empty()) body = sentNow.front();
        return body;
    }
    // Both clients' pictures of a step.
    void shots(const std::string& step) {
        const Player driven = _driving;
        for (Player player : {A, B}) {
            drive(player);
            settleFew();
            shot(std::string("two-players-") + (player == A ? "a-" : "b-") + step);
        }
        drive(driven);
    }
    uint32_t cityOf(Player player) {
        drive(player);
        return peer->options().account.cities.front().cityId;
    }
    // The alliance panel opened afresh from the city, its hub menu at its top.
    void reopenPanel() {
        ASSERT_NO_FATAL_FAILURE(backTo("citySlot1"));
        ASSERT_TRUE(command("press button_Alliance"));
        ASSERT_TRUE(shownSoon("alliance:applier")) << "the main page";
    }
    // The next march request of that action from `before` on.
    testpeer::PeerMarchOperation nextMarch(uint16_t action, size_t before) {
        std::optional<testpeer::PeerMarchOperation> found;
        EXPECT_TRUE(until([&] {
            const auto frames = peer->frames(testpeer::Role::Game, MARCH_OPERATE);
            for (size_t i = before; i < frames.size() && !found; ++i)
                if (auto o = testpeer::PeerMarchOperation::read(frames[i]); o.action == action) found = o;
            return found.has_value();
        })) << "5207 action "
            << action << " was not sent";
        return found.value_or(testpeer::PeerMarchOperation{});
    }
    // Brings a map object into the middle of the screen, as a finger drags the map, and presses it.
    void pressOnMap(const std::string& name) {
        ASSERT_TRUE(shownSoon(name)) << name << " is not drawn";
        const auto at = boundsOf(name);
        ASSERT_TRUE(at);
        const double dx = 568 - (at->x + at->width / 2), dy = 320 - (at->y + at->height / 2);
        if (std::abs(dx) > 200 || std::abs(dy) > 150) {
            const double x = 568 - dx / 2, y = 320 - dy / 2;
            ASSERT_TRUE(command("drag " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " +
                                std::to_string(int(x + dx)) + " " + std::to_string(int(y + dy)) + " 400"));
            settleFew();
        }
        ASSERT_TRUE(command("press " + name));
    }
    // The rallies the driven player's world keeps with that leader.
    std::optional<testpeer::PeerRally> rallyLedBy(uint32_t city) const {
        for (const testpeer::PeerRally& rally : world->map.rallies)
            if (rally.leader == city) return rally;
        return std::nullopt;
    }
    // The send-troops panel's start; a march without a general is asked about first, and goes on.
    void pressGo() {
        ASSERT_TRUE(command("press sendTroopsGo"));
        if (shownSoon("alertCancel")) {
            shots("rally-no-general");
            ASSERT_TRUE(command("press alertCancel")) << "going on without a general";
        }
    }
    static std::string manageRow(int type) { return "allianceManage:" + std::to_string(type); }
    // A row of the management menu, the menu dragged up first while a finger does not reach it.
    void pressManageRow(int type) {
        const std::string row = manageRow(type);
        for (int i = 0; i < 6 && pressable(row) != std::optional<bool>(true); ++i) {
            ASSERT_TRUE(command("drag 300 560 300 300 600"));
            ASSERT_TRUE(settle());
        }
        ASSERT_TRUE(command("press " + row));
    }
    static std::string textAt(const std::vector<uint8_t>& body, size_t at, size_t width) {
        std::string text(body.begin() + long(at), body.begin() + long(std::min(body.size(), at + width)));
        return text.substr(0, text.find('\0'));
    }

    std::unique_ptr<PeerSharedAlliance> shared;

private:
    struct Aside {
        std::filesystem::path dir;
        std::unique_ptr<testpeer::TestPeer> peer;
        std::unique_ptr<testpeer::PeerPlayerState> playerState;
        std::unique_ptr<ClientProcess> client;
        std::unique_ptr<testpeer::SampleWorld> world;
    };
    void swapAside() {
        std::swap(dir, _aside.dir);
        std::swap(peer, _aside.peer);
        std::swap(playerState, _aside.playerState);
        std::swap(client, _aside.client);
        std::swap(world, _aside.world);
    }

    Aside _aside;
    Player _making = A;
    Player _driving = A;
};

TEST_F(AllianceTwoPlayersRoadTest, FoundedAppliedAcceptedHelpedAidedBoughtTheLeadHandedOverAndLeft) {
    const uint32_t cityA = cityOf(A), cityB = cityOf(B);
    for (Player player : {A, B}) {
        drive(player);
        ASSERT_NO_FATAL_FAILURE(signInToCity());
    }

    // A: the panel over the free-gold prompt, then the join list.
    drive(A);
    const size_t lists = sent(ALLIANCE_LIST);
    ASSERT_TRUE(command("press button_Alliance"));
    ASSERT_TRUE(shownSoon("freeMoneyPrompt:close"));
    shots("prompt");
    ASSERT_TRUE(command("press freeMoneyPrompt:close"));
    ASSERT_TRUE(until([&] { return sent(ALLIANCE_LIST) == lists + 1; }));
    EXPECT_EQ(bodies(ALLIANCE_LIST).back(), (std::vector<uint8_t>{10, 0, 0, 0, 0, 0, 0, 0}));

    // A founds an alliance of a typed name and initials under the fourth emblem.
    ASSERT_TRUE(command("press alliance:createTab"));
    ASSERT_TRUE(pressWhenShown("allianceCreate:name"));
    ASSERT_TRUE(command("type \u72fc\u738b\u4e4b\u76df"));
    ASSERT_TRUE(command("press allianceCreate:initials"));
    ASSERT_TRUE(command("type \u72fc"));
    ASSERT_TRUE(command("press allianceCreate:browse"));
    ASSERT_TRUE(pressWhenShown("icon_4"));
    ASSERT_TRUE(command("press btn_choose"));
    shots("create");
    const size_t helps = sent(ALLIANCE_HELP), mains = sent(ALLIANCE_MAIN);
    ASSERT_TRUE(command("press allianceCreate:create"));
    const auto creation = nextAction(ALLIANCE_CREATE, CREATE, 0);
    ASSERT_GE(creation.size(), 56u);
    EXPECT_EQ(creation[12], 4u) << "the chosen emblem";
    EXPECT_EQ(textAt(creation, 16, 8), "\u72fc");
    EXPECT_EQ(textAt(creation, 24, 32), "\u72fc\u738b\u4e4b\u76df");
    // The 5008 push of the new alliance brings the member face, which asks for the help list and the main
    // page.
    ASSERT_TRUE(
        until([&] { return !actions(ALLIANCE_HELP, 1, helps).empty() && sent(ALLIANCE_MAIN) > mains; }));
    ASSERT_TRUE(shownSoon("alliance:applier")) << "A's main page did not show";
    EXPECT_FALSE(shownSoon("alliance:applierTips")) << "no applicant yet";
    shots("founded");

    // B pages to the end of the join list, where A's alliance takes applications.
    drive(B);
    ASSERT_TRUE(command("press button_Alliance"));
    ASSERT_TRUE(pressWhenShown("freeMoneyPrompt:close"));
    ASSERT_TRUE(shownSoon("alliance:endPage"));
    ASSERT_TRUE(command("press alliance:endPage"));
    const std::string joinA = "alliance:join" + std::to_string(FOUNDED);
    ASSERT_TRUE(shownSoon(joinA)) << "A's alliance is not on the last page";
    shots("join-list");
    const auto application = [&] {
        const size_t before = sent(ALLIANCE_MEMBER);
        EXPECT_TRUE(command("press " + joinA));
        return nextAction(ALLIANCE_MEMBER, APPLY, before);
    }();
    EXPECT_EQ(bodyWord(application, 4), FOUNDED);
    EXPECT_TRUE(world->alliance.applications.count(FOUNDED)) << "filed, not admitted: the alliance is closed";

    // A's applicants' badge shows; A takes B in from the applicants' tab.
    drive(A);
    ASSERT_TRUE(shownSoon("alliance:applierTips")) << "the badge did not show the application";
    shots("applied");
    ASSERT_TRUE(command("press alliance:applier"));
    ASSERT_TRUE(pressWhenShown("allianceRequest:applyTab"));
    const std::string acceptB = "allianceRequest:accept" + std::to_string(cityB);
    ASSERT_TRUE(shownSoon(acceptB)) << "B's application is not listed";
    shots("applicants");
    {
        const size_t before = sent(ALLIANCE_MEMBER);
        ASSERT_TRUE(command("press " + acceptB));
        EXPECT_EQ(bodyWord(nextAction(ALLIANCE_MEMBER, ACCEPT, before), 4), cityB);
    }
    ASSERT_TRUE(until([&] { return !pressable(acceptB).has_value(); })) << "B's row stayed";

    // B's panel turns to the member face on the server's report.
    drive(B);
    ASSERT_TRUE(until([&] { return world->alliance.ownAlliance() == FOUNDED; }));
    ASSERT_TRUE(shownSoon("alliance:applier")) << "B's panel did not switch to the member face";
    EXPECT_FALSE(shownSoon(joinA)) << "B's join tab stayed";
    // The first alliance joined brings its award, told in a dialog.
    ASSERT_TRUE(shownSoon("freeMoneyComplete:sure")) << "the join award's dialog";
    shots("accepted");
    ASSERT_TRUE(command("press freeMoneyComplete:sure"));
    ASSERT_NO_FATAL_FAILURE(backTo("citySlot1"));

    // B upgrades its city hall and asks the alliance's help from the queue strip: a job past the free
    // time (the hall's configured 2 minutes would finish free).
    world->buildings.secondsPerLevel = 300;
    ASSERT_TRUE(pressWhenShown("citySlot1")) << "B's city hall was not drawn";
    ASSERT_TRUE(awaitLine("the tutorial dialog is open")) << "the rename guide";
    ASSERT_TRUE(command("press noobView"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(pressWhenShown("buildingRightButton"));
    ASSERT_TRUE(settle());
    {
        const size_t before = sent(BUILD);
        ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the upgrade panel's upgrade button";
        ASSERT_TRUE(until([&] { return sent(BUILD) > before; }));
        EXPECT_EQ(bodyOf(peer->frames(testpeer::Role::Game, BUILD)[before]),
                  Words().u16(3).u16(0).u64(CITY_HALL_ID).u64(0).u32(4).u32(0).u32(0).bytes);
    }
    ASSERT_TRUE(until([&] { return !world->buildings.queues.empty(); })) << "no job started";
    const uint64_t job = world->buildings.queues.front().id;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    {
        const size_t before = sent(TIME_QUEUE);
        ASSERT_TRUE(pressWhenShown("queueStripButton")) << "no job on the queue strip";
        const auto ask = nextAction(TIME_QUEUE, ASK_HELP, before);
        EXPECT_EQ(bodyWord(ask, 20) | uint64_t(bodyWord(ask, 24)) << 32, job);
    }
    ASSERT_TRUE(until([&] { return world->buildings.queues.front().isUseHelp == 1; }));

    // A helps from the hub's help page; the help comes off B's job.
    drive(A);
    ASSERT_TRUE(command("press btn_back"));
    ASSERT_NO_FATAL_FAILURE(pressHubEntry(HELP_ENTRY));
    const std::string helpB = "alliance:help" + std::to_string(job);
    ASSERT_TRUE(shownSoon(helpB)) << "B's request is not on A's board";
    shots("help-asked");
    {
        const size_t before = sent(ALLIANCE_HELP);
        ASSERT_TRUE(command("press " + helpB));
        const auto help = nextAction(ALLIANCE_HELP, HELP_ONE, before);
        EXPECT_EQ(bodyWord(help, 12) | uint64_t(bodyWord(help, 16)) << 32, job);
    }
    ASSERT_TRUE(until([&] { return !pressable(helpB).has_value(); })) << "the helped row stayed";
    drive(B);
    ASSERT_TRUE(until([&] {
        return world->buildings.queues.front().speedUpTime == PeerSharedAlliance::HELP_SECONDS;
    })) << "the help did not come off B's job";
    shots("helped");

    // A starts a rally against the target city from the country map, the first gathering time chosen.
    drive(A);
    ASSERT_NO_FATAL_FAILURE(backTo("citySlot1"));
    ASSERT_TRUE(pressWhenShown("button_country")) << "A's way onto the map";
    ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
    const std::string target = "mapObject" + std::to_string(PeerSharedAlliance::RALLY_TARGET);
    ASSERT_NO_FATAL_FAILURE(pressOnMap(target));
    ASSERT_TRUE(shownSoon("map.word64")) << "the target city's pop-up";
    shots("rally-target");
    ASSERT_TRUE(command("press map.word64"));
    ASSERT_TRUE(shownSoon("mapRallySet")) << "the rally dialog";
    shots("rally-dialog");
    ASSERT_TRUE(command("press mapRallySet"));
    ASSERT_TRUE(pressWhenShown("sendTroopsMax")) << "the send-troops panel";
    shots("rally-send-troops");
    uint64_t rallyId = 0;
    {
        const size_t before = sent(MARCH_OPERATE);
        ASSERT_NO_FATAL_FAILURE(pressGo());
        const auto start = nextMarch(MARCH_START, before);
        EXPECT_EQ(start.marchType, testpeer::PeerRallies::RALLY_MARCH);
        EXPECT_EQ(start.march, 0u) << "a new rally: no rally id";
        EXPECT_EQ(start.param, 1u) << "the first gathering time";
        EXPECT_EQ(start.x, PeerSharedAlliance::RALLY_TARGET_X);
        EXPECT_EQ(start.y, PeerSharedAlliance::RALLY_TARGET_Y);
        EXPECT_GT(start.troopCount(), 0u);
        ASSERT_TRUE(until([&] { return rallyLedBy(cityA).has_value(); })) << "the peer started no rally";
        rallyId = rallyLedBy(cityA)->id;
        EXPECT_EQ(rallyLedBy(cityA)->gathered, start.troopCount());
        EXPECT_EQ(rallyLedBy(cityA)->target, PeerSharedAlliance::RALLY_TARGET_CITY);
    }
    const std::string rallyRow = "warRoom:rally" + std::to_string(rallyId);

    // A watches its rally from the war room: its own march the only one.
    ASSERT_TRUE(pressWhenShown("button_country")) << "A's way back to the city";
    ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
    settleFew();
    {
        const size_t before = sent(MARCH_OPERATE);
        ASSERT_TRUE(pressSlot(WAR_ROOM)) << "A's war room";
        ASSERT_TRUE(shownSoon(rallyRow)) << "A's rally is not in the war room";
        settleFew();
        ASSERT_TRUE(pressInList(rallyRow));
        EXPECT_EQ(nextMarch(RALLY_MARCHES, before).march, rallyId) << "the rally window asks for its marches";
    }
    ASSERT_TRUE(shownSoon("rallyInspireButton")) << "A's rally window";
    shots("rally-started");

    // B opens the war page from the hub: the rally is listed; B joins it from the send-troops panel.
    drive(B);
    ASSERT_TRUE(until([&] { return world->map.rallies.size() > 0 && world->rallies.joined.count(rallyId); }));
    ASSERT_NO_FATAL_FAILURE(reopenPanel());
    {
        const size_t before = sent(WAR_MASS);
        ASSERT_NO_FATAL_FAILURE(pressHubEntry(WAR_ENTRY));
        EXPECT_TRUE(until([&] { return !actions(WAR_MASS, QUERY_ATTACKS, before).empty(); }))
            << "the war page asks for the rallies";
    }
    ASSERT_TRUE(shownSoon(rallyRow)) << "A's rally is not on B's war page";
    shots("war-page");
    {
        const size_t before = sent(MARCH_OPERATE);
        ASSERT_TRUE(pressInList(rallyRow));
        EXPECT_EQ(nextMarch(RALLY_MARCHES, before).march, rallyId) << "B's rally window asks for its marches";
    }
    ASSERT_TRUE(shownSoon("rallyInspireButton")) << "B's rally window";
    ASSERT_TRUE(pressInList("rallyJoinButton")) << "a free slot's join";
    ASSERT_TRUE(pressWhenShown("sendTroopsMax")) << "B's send-troops panel";
    shots("rally-join");
    const size_t aRallyQueries = [&] {
        drive(A);
        return sent(WAR_MASS);
    }();
    const size_t aMarchQueries = sent(MARCH_OPERATE);
    drive(B);
    {
        const size_t before = sent(MARCH_OPERATE);
        ASSERT_NO_FATAL_FAILURE(pressGo());
        const auto join = nextMarch(MARCH_START, before);
        EXPECT_EQ(join.marchType, testpeer::PeerRallies::RALLY_MARCH);
        EXPECT_EQ(join.march, rallyId) << "the rally's id in the march field";
        EXPECT_EQ(join.x, 80u) << "the leader's city";
        EXPECT_EQ(join.y, 350u);
        EXPECT_GT(join.troopCount(), 0u);
    }

    // The march is kept with A's rally, and A's open rally window reads it again.
    drive(A);
    ASSERT_TRUE(until([&] { return world->rallies.joined[rallyId].size() == 2; }))
        << "B's march is not in A's rally";
    EXPECT_EQ(world->rallies.joined[rallyId].back().owner, cityB);
    EXPECT_NE(world->rallies.joined[rallyId].front().id, world->rallies.joined[rallyId].back().id);
    ASSERT_TRUE(until([&] {
        for (const auto& body : actions(WAR_MASS, QUERY_ONE_RALLY, aRallyQueries))
            if ((bodyWord(body, 20) | uint64_t(bodyWord(body, 24)) << 32) == rallyId) return true;
        return false;
    })) << "A's client did not ask for its changed rally";
    EXPECT_EQ(nextMarch(RALLY_MARCHES, aMarchQueries).march, rallyId)
        << "A's window did not read its marches again";
    // Both marches are listed once read: A, in the rally, may join no free slot.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    EXPECT_EQ(pressable("rallyJoinButton"), std::optional<bool>(false)) << "A's window offers A a join";
    shots("rally-joined");
    ASSERT_NO_FATAL_FAILURE(backTo("citySlot1"));
    drive(B);
    ASSERT_NO_FATAL_FAILURE(backTo("citySlot1"));

    // B sends A wood from the marketplace: the market check, the time asked, the trade march.
    drive(A);
    const uint32_t woodA = playerState->amount(WOOD);
    drive(B);
    const uint32_t woodB = playerState->amount(WOOD);
    ASSERT_TRUE(pressSlot(MARKETPLACE)) << "B's marketplace";
    const std::string rowA = "marketMemberButton" + std::to_string(cityA);
    ASSERT_TRUE(shownSoon(rowA)) << "A is not among B's members at the market";
    shots("marketplace");
    {
        const size_t before = sent(MARCH_OPERATE);
        ASSERT_TRUE(command("press " + rowA));
        const auto check = nextMarch(MARKET_CHECK, before);
        EXPECT_EQ(check.x, 80u) << "A's city";
        EXPECT_EQ(check.y, 350u);
        ASSERT_TRUE(shownSoon("marketAmount0")) << "the check opens the sending window";
        EXPECT_EQ(nextMarch(MARCH_TIME, before).marchType, testpeer::PeerMarket::TRADE);
    }
    ASSERT_TRUE(command("press marketAmount0"));
    ASSERT_TRUE(command("type 500"));
    shots("market-send");
    {
        const size_t before = sent(MARCH_OPERATE);
        ASSERT_TRUE(command("press marketSendButton"));
        const auto trade = nextMarch(MARCH_START, before);
        EXPECT_EQ(trade.marchType, testpeer::PeerMarket::TRADE);
        EXPECT_EQ(trade.x, 80u);
        EXPECT_EQ(trade.y, 350u);
        ASSERT_EQ(trade.troops.size(), 1u) << "only the wood";
        EXPECT_EQ(trade.troops[0], std::make_pair(WOOD, 500u));
    }
    ASSERT_TRUE(until([&] { return playerState->amount(WOOD) == woodB - 500; })) << "B's wood was not taken";
    drive(A);
    ASSERT_TRUE(until([&] { return playerState->amount(WOOD) == woodA + 500; }))
        << "the wood did not reach A";
    shots("aid-sent");

    // A buys in the loyalty shop.
    drive(A);
    ASSERT_NO_FATAL_FAILURE(reopenPanel());
    const size_t shops = sent(SHOP_INFO);
    ASSERT_NO_FATAL_FAILURE(pressHubEntry(SHOP_ENTRY));
    EXPECT_EQ(bodyWord(nextAction(SHOP_INFO, SHOP_QUERY, shops), 4), LOYALTY_SHOP);
    ASSERT_TRUE(until([&] { return pressable(LOYALTY_BUY) == std::optional<bool>(true); }));
    ASSERT_TRUE(command(std::string("press ") + LOYALTY_BUY));
    ASSERT_TRUE(shownSoon("allianceShop:buy:confirm"));
    ASSERT_TRUE(command("press allianceShop:buy:plus"));
    ASSERT_TRUE(until([&] { return pressable("allianceShop:buy:confirm") == std::optional<bool>(true); }));
    shots("shop");
    {
        const size_t before = sent(SHOP_INFO);
        ASSERT_TRUE(command("press allianceShop:buy:confirm"));
        const auto buy = nextAction(SHOP_INFO, SHOP_BUY, before);
        EXPECT_EQ(bodyWord(buy, 4), LOYALTY_SHOP);
        EXPECT_EQ(bodyWord(buy, 8), LOYALTY_GOOD);
        EXPECT_EQ(bodyWord(buy, 20), 1u) << "the count chosen";
    }
    ASSERT_TRUE(until([&] { return pressable(LOYALTY_BUY) == std::optional<bool>(true); }))
        << "the purchase's answer did not unlock the buy buttons";
    EXPECT_TRUE(until([&] { return playerState->amount(LOYALTY_TYPE) == LOYALTY_LEFT; }))
        << "the loyalty paid is not taken from A's record";
    shots("bought");

    // A hands B the lead from the management menu; A's client reads the main page again.
    ASSERT_NO_FATAL_FAILURE(reopenPanel());
    ASSERT_NO_FATAL_FAILURE(pressHubEntry(MANAGE_ENTRY));
    ASSERT_TRUE(shownSoon(manageRow(0))) << "A's management menu";
    ASSERT_NO_FATAL_FAILURE(pressManageRow(TRANSFER_ROW));
    const std::string transferB = "allianceTransfer:" + std::to_string(cityB);
    ASSERT_TRUE(shownSoon(transferB)) << "B is not offered the lead";
    shots("transfer");
    {
        const size_t before = sent(ALLIANCE_MEMBER), mainsBefore = sent(ALLIANCE_MAIN);
        ASSERT_TRUE(command("press " + transferB));
        ASSERT_TRUE(pressWhenShown("alertOk"));
        EXPECT_EQ(bodyWord(nextAction(ALLIANCE_MEMBER, ABDICATE, before), 4), cityB);
        ASSERT_TRUE(until([&] { return sent(ALLIANCE_MAIN) > mainsBefore; }))
            << "the main page was not read again";
    }
    ASSERT_TRUE(until([&] { return world->alliance.rank == PeerAlliance::INVITE_RANK; }));

    // B's hub and management menu are the leader's now.
    drive(B);
    ASSERT_TRUE(until([&] { return world->alliance.rank == PeerAlliance::LEADER; }));
    ASSERT_TRUE(world->alliance.member(cityA)) << "A is not in B's member rows";
    EXPECT_EQ(world->alliance.member(cityA)->rank, PeerAlliance::INVITE_RANK);
    ASSERT_NO_FATAL_FAILURE(reopenPanel());
    ASSERT_NO_FATAL_FAILURE(pressHubEntry(MANAGE_ENTRY));
    ASSERT_TRUE(shownSoon(manageRow(0))) << "B's menu is not the leader's";
    shots("new-leader");

    // A leaves, asked first, and is back on the join tab.
    drive(A);
    ASSERT_NO_FATAL_FAILURE(reopenPanel());
    ASSERT_NO_FATAL_FAILURE(pressHubEntry(LEAVE_ENTRY));
    {
        const size_t before = sent(ALLIANCE_MEMBER);
        ASSERT_TRUE(pressWhenShown("alertOk")) << "leaving asks first";
        nextAction(ALLIANCE_MEMBER, QUIT, before);
    }
    ASSERT_TRUE(until([&] { return world->alliance.ownAlliance() == 0; }));
    ASSERT_TRUE(shownSoon("alliance:createTab")) << "A is not back on the tabs without an alliance";
    shots("left");
    drive(B);
    EXPECT_TRUE(world->alliance.members.empty()) << "A's row stayed with B";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
    drive(A);
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
