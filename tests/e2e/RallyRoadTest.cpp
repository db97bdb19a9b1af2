// The march-side buildings in the headless client against the sample world
// of the local test peer, pressed as a finger would. The player, a member of
// the Wolves, opens the war room, joins Brenna's attack rally through the
// send-troops panel, unlocks a sixth slot with the rally item and looks at the
// army boosts; then sends home the reinforcements stationed in the embassy,
// after a look at one's troops; then loads wood at the marketplace, typed into
// the sending window, for Aldric's city.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerMap.h"
#include "peer/PeerRallies.h"

namespace e2e {
namespace {

using testpeer::PeerMarchOperation;
using testpeer::PeerRallies;

constexpr uint16_t MARCH_OPERATE = 5207, WAR_MASS = 5214, MARKET_MEMBERS = 5106;
constexpr uint32_t ALDRIC = 8001;
constexpr uint32_t WOOD = 104;
const std::string WAR_ROOM = "citySlot13", EMBASSY = "citySlot18", MARKETPLACE = "citySlot23";
const std::string ALDRIC_ROW = "marketMemberButton" + std::to_string(ALDRIC);
const std::string ATTACK_ROW = "warRoom:rally" + std::to_string(PeerRallies::SAMPLE_ATTACK);

class RallyRoadTest : public SampleWorldRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = SampleWorldRoadTest::peerOptions();
        joinWolves(options);
        return options;
    }
    void signInToCity() {
        ASSERT_NO_FATAL_FAILURE(SampleWorldRoadTest::signInToCity());
        ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
    }
    // The march requests of one action the client has sent.
    std::vector<PeerMarchOperation> operations(uint16_t action) const {
        std::vector<PeerMarchOperation> out;
        for (const auto& frame : peer->frames(testpeer::Role::Game, MARCH_OPERATE))
            if (PeerMarchOperation o = PeerMarchOperation::read(frame); o.action == action) out.push_back(o);
        return out;
    }
    // Presses the control once it is shown, then waits for a march request of that action.
    PeerMarchOperation operationOf(const std::string& control, uint16_t action) {
        const size_t before = operations(action).size();
        EXPECT_TRUE(pressWhenShown(control)) << control;
        EXPECT_TRUE(until([&] { return operations(action).size() > before; }))
            << control << " sent no 5207 action " << action;
        const auto sent = operations(action);
        return sent.empty() ? PeerMarchOperation{} : sent.back();
    }
    void openWarRoomRally() {
        const size_t queries = sent(WAR_MASS);
        ASSERT_TRUE(pressSlot(WAR_ROOM));
        ASSERT_TRUE(until([&] { return sent(WAR_MASS) > queries; })) << "the war room asks for its rallies";
        EXPECT_EQ(bodyAction(bodies(WAR_MASS)[queries]), 1u) << "the attack tab's query";
        ASSERT_TRUE(shownSoon(ATTACK_ROW));
        settleFew();
        const PeerMarchOperation marches = operationOf(ATTACK_ROW, 8);
        EXPECT_EQ(marches.march, PeerRallies::SAMPLE_ATTACK) << "the rally window asks for its marches";
        ASSERT_TRUE(shownSoon("rallyInspireButton")) << "the rally window";
        settleFew();
    }
};

TEST_F(RallyRoadTest, JoinARallyUnlockASlotSendTheEmbassyHomeAndAidAMember) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const uint32_t own = peer->options().account.cities.front().cityId;

    // The war room's rallies, both tabs.
    ASSERT_NO_FATAL_FAILURE(openWarRoomRally());
    shot("rally-window");
    // Four of five slots are taken: the fifth takes the player's rally march.
    ASSERT_TRUE(pressInList("rallyJoinButton")) << "the free slot's join";
    ASSERT_TRUE(pressWhenShown("sendTroopsMax")) << "the send-troops panel";
    settleFew();
    shot("rally-send-troops");
    const PeerMarchOperation join = operationOf("sendTroopsGo", 1);
    EXPECT_EQ(join.marchType, PeerRallies::RALLY_MARCH);
    EXPECT_EQ(join.march, PeerRallies::SAMPLE_ATTACK) << "the rally's id in the march field";
    EXPECT_EQ(join.x, 312u);
    EXPECT_EQ(join.y, 226u);
    EXPECT_GT(join.troopCount(), 0u);
    ASSERT_TRUE(until([&] { return world->rallies.joined[PeerRallies::SAMPLE_ATTACK].size() == 5; }))
        << "the peer took no march into the rally";
    EXPECT_EQ(world->rallies.joined[PeerRallies::SAMPLE_ATTACK].back().owner, own);
    // The march closes every panel; the city's slot shows again.
    ASSERT_TRUE(shownSoon(WAR_ROOM));
    settleFew();

    // Back in the rally: every slot is taken, the sixth is locked; its unlock costs the item.
    ASSERT_NO_FATAL_FAILURE(openWarRoomRally());
    EXPECT_FALSE(command("find rallyJoinButton")) << "no free slot is left";
    ASSERT_TRUE(pressInList("rallyUnlockButton"));
    shot("rally-locked");
    ASSERT_TRUE(shownSoon("useItemConfirm")) << "the item dialog";
    settleFew();
    shot("rally-unlock");
    const size_t rallyRequests = sent(WAR_MASS);
    const auto slots = [&] {
        for (const auto& r : world->map.rallies)
            if (r.id == PeerRallies::SAMPLE_ATTACK) return r.slots;
        return 0u;
    };
    ASSERT_TRUE(command("press useItemConfirm"));
    ASSERT_TRUE(until([&] { return slots() == 6; })) << "the slot was not added";
    const auto unlock = bodies(WAR_MASS)[rallyRequests];
    EXPECT_EQ(bodyAction(unlock), 3u) << "only the unlock goes out on the confirm";
    EXPECT_EQ(bodyWord(unlock, 20), uint32_t(PeerRallies::SAMPLE_ATTACK));
    // The peer's change notice brings the rally again, and the window asks for its marches anew:
    // the new slot is free, but the player is in the rally already.
    ASSERT_TRUE(until([&] { return command("find rallyJoinButton"); })) << "the sixth slot did not open";
    EXPECT_EQ(pressable("rallyJoinButton"), std::optional<bool>(false)) << "one march per player";
    // The army boosts.
    ASSERT_TRUE(command("press rallyInspireButton"));
    ASSERT_TRUE(shownSoon("useItem:1001&700044&0&0&1")) << "the attack boost on offer";
    settleFew();
    shot("rally-inspire");
    EXPECT_FALSE(command("find useItem:1001&700046&0&0&1")) << "the defence boost is for defence rallies";
    ASSERT_NO_FATAL_FAILURE(backTo(WAR_ROOM));

    // The embassy: two reinforcements, one's troops, then all sent home.
    const size_t stationedQueries = operations(7).size();
    ASSERT_TRUE(pressSlot(EMBASSY));
    ASSERT_TRUE(until([&] { return operations(7).size() > stationedQueries; })) << "the embassy asks";
    const PeerMarchOperation stationed = operations(7).back();
    EXPECT_EQ(stationed.idUser, 0u) << "the player's own city";
    ASSERT_TRUE(shownSoon("embassyBackButton"));
    settleFew();
    shot("embassy");
    const PeerMarchOperation look = operationOf("embassyLookButton", 5);
    EXPECT_TRUE(look.march == PeerRallies::SAMPLE_STATIONED_FIRST ||
                look.march == PeerRallies::SAMPLE_STATIONED_FIRST + 1);
    ASSERT_TRUE(until([&] { return !command("find embassyBackButton"); })) << "the detail page";
    settleFew();
    shot("embassy-detail");
    ASSERT_TRUE(command("tap 40 48"));
    ASSERT_TRUE(shownSoon("embassyBackButton")) << "back goes to the list";
    const PeerMarchOperation home = operationOf("embassyBackButton", 12);
    EXPECT_EQ(home.march, 0u);
    ASSERT_TRUE(until([&] { return world->rallies.stationed[own].empty(); }));
    ASSERT_TRUE(until([&] { return !command("find embassyLookButton"); })) << "the list empties";
    ASSERT_NO_FATAL_FAILURE(backTo(EMBASSY));

    // The marketplace: the members (the player left out), a market check, then wood typed in.
    const size_t lists = sent(MARKET_MEMBERS);
    ASSERT_TRUE(pressSlot(MARKETPLACE));
    ASSERT_TRUE(until([&] { return sent(MARKET_MEMBERS) > lists; })) << "the member list";
    ASSERT_TRUE(shownSoon(ALDRIC_ROW));
    settleFew();
    shot("marketplace");
    const PeerMarchOperation check = operationOf(ALDRIC_ROW, 15);
    EXPECT_EQ(check.x, 310u) << "Aldric's city, the first member";
    EXPECT_EQ(check.y, 220u);
    const size_t timeQueries = operations(6).size();
    ASSERT_TRUE(shownSoon("marketAmount0")) << "the check opens the sending window";
    ASSERT_TRUE(until([&] { return operations(6).size() > timeQueries; })) << "the window asks the time";
    EXPECT_EQ(operations(6).back().marchType, 2u);
    ASSERT_TRUE(command("press marketAmount0"));
    ASSERT_TRUE(command("type 500"));
    settleFew();
    shot("market-send");
    const uint32_t wood = playerState->amount(WOOD);
    const PeerMarchOperation trade = operationOf("marketSendButton", 1);
    EXPECT_EQ(trade.marchType, 2u);
    EXPECT_EQ(trade.x, 310u);
    EXPECT_EQ(trade.y, 220u);
    ASSERT_EQ(trade.troops.size(), 1u) << "only the wood";
    EXPECT_EQ(trade.troops[0], std::make_pair(WOOD, 500u));
    ASSERT_TRUE(until([&] { return playerState->amount(WOOD) == wood - 500; })) << "the peer took the wood";
    ASSERT_TRUE(until([&] { return !command("find marketSendButton"); })) << "the window closes";
    EXPECT_EQ(world->market.cities.count(ALDRIC), 1u);
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
