// The forge's roads in the headless client against the sample world of the
// local test peer, pressed as a finger would: forge a weapon for coins from
// the forge's menu through the catalogue to the order screen, see its job on
// the forge's bar, come back to it from the city's queue strip, speed it up with an item and cancel a second
// one; compose all of a stack of gems, and set a gem of a new family into a piece from the equipment bag. Set
// SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"
#include "peer/PeerEquipment.h"

namespace e2e {
namespace {

constexpr uint16_t EQUIP_INFO = testpeer::PeerEquipment::EQUIP_INFO;
constexpr uint16_t TIME_QUEUE = 5082;
// The sample's first-level weapon, which the level-5 sample hero may forge (two iron, 2,000 coins).
constexpr uint32_t WEAPON = 110002;
// The sample bag's 15-minute speed-ups (stack 2, data 1 the minutes).
constexpr uint32_t SPEED_UP_STACK = 2, SPEED_UP_ITEM = 400003, SPEED_UP_SECONDS = 900;
// The stack of eight level-2 attack gems, and the army gem of another family.
constexpr uint32_t EIGHT_GEMS = 64, LEVEL_THREE = 200103;
constexpr uint32_t ARMY_GEM_STACK = 68, ARMY_GEM = 200201;
// The sample's second weapon: worn by nobody, without gems.
constexpr uint64_t BARE_PIECE = 9002;

class ForgeRoadTest : public SampleWorldRoadTest {
protected:
    void SetUp() override {
        SampleWorldRoadTest::SetUp();
        // The coins are counted to the unit.
        world->production.pause();
    }
    void signInToCity() {
        ASSERT_NO_FATAL_FAILURE(SampleWorldRoadTest::signInToCity());
        ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
    }
    void openForgeMenuRow(int row) {
        ASSERT_TRUE(pressWhenShown("citySlot" + std::to_string(testpeer::PeerEquipment::FORGE_SLOT)))
            << "the forge was not drawn";
        ASSERT_TRUE(shownSoon("forgeMenuRow" + std::to_string(row))) << "the forge's menu";
        ASSERT_TRUE(settle());
        ASSERT_TRUE(pressWhenShown("forgeMenuRow" + std::to_string(row)));
        ASSERT_TRUE(settle());
    }
    // Back out of the window that shows the named control.
    void backFrom(const std::string& name) {
        ASSERT_TRUE(command("tap 40 48"));
        ASSERT_TRUE(until([&] { return !command("find " + name); })) << name << " stayed";
        for (int f = 0; f < 3; ++f) ASSERT_TRUE(settle());
    }
    // From the forge's menu to the order screen's coins button, and the order it sends.
    void forgeForCoins(const std::string& step) {
        ASSERT_NO_FATAL_FAILURE(openForgeMenuRow(0));
        shot(step + "-catalogue");
        ASSERT_TRUE(pressWhenShown("forgeLineNormal")) << "the normal line";
        ASSERT_TRUE(pressWhenShown("forgeKind0")) << "the weapons";
        ASSERT_TRUE(pressWhenShown("forgePiece" + std::to_string(WEAPON))) << "the band's tile";
        ASSERT_TRUE(shownSoon("forgeCoinsButton")) << "the order screen";
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
        shot(step + "-order");
        const size_t before = peer->frameCount(testpeer::Role::Game, EQUIP_INFO);
        const uint32_t coins = playerState->amount(testpeer::PeerRules::COINS);
        const testpeer::PeerRules::Forging* recipe = testpeer::PeerRules::sample().forging(WEAPON);
        ASSERT_TRUE(recipe);
        ASSERT_TRUE(pressWhenShown("forgeCoinsButton"));
        ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, EQUIP_INFO) > before; }));
        EXPECT_EQ(bodies(EQUIP_INFO).back(),
                  Words().u16(7).u16(0).u32(0).u32(WEAPON).u32(0).u16(0).u16(0).bytes)
            << "a forge order (7) for coins (0)";
        ASSERT_TRUE(until([&] { return world->buildings.findJob(6) != nullptr; })) << "no forging job";
        // The recipe's coins, as the order screen asked them, and the piece's making time.
        EXPECT_TRUE(until([&] {
            return playerState->amount(testpeer::PeerRules::COINS) == coins - recipe->coins;
        })) << playerState->amount(testpeer::PeerRules::COINS);
        const auto* job = world->buildings.findJob(6);
        EXPECT_EQ(job->endTime - job->startTime, recipe->seconds);
        // Every panel but the forge's closes; its bar shows the job.
        ASSERT_TRUE(shownSoon("forgeSpeedUpButton")) << "the forge's bar";
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
        EXPECT_FALSE(command("find forgeOrderCoins")) << "the order screen stayed open";
        EXPECT_FALSE(command("find forgeLineNormal")) << "the catalogue stayed open";
        shot(step + "-forging");
    }
};

TEST_F(ForgeRoadTest, ForgeForCoinsSpeedTheJobUpAndCancelASecond) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    shot("city");
    ASSERT_NO_FATAL_FAILURE(forgeForCoins("first"));

    // Back in the city the job stands on the queue strip; a tap on it, beside its
    // button, brings the forge back with its bar.
    ASSERT_NO_FATAL_FAILURE(backTo("citySlot" + std::to_string(testpeer::PeerEquipment::FORGE_SLOT)));
    ASSERT_TRUE(until([&] { return !command("find forgeSpeedUpButton"); })) << "the forge stayed open";
    shot("forging-on-the-strip");
    ASSERT_TRUE(pressWhenShown("queueStripLabel6")) << "no forging job on the queue strip";
    ASSERT_TRUE(shownSoon("forgeSpeedUpButton")) << "the strip's job did not open the forge";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("forge-from-the-strip");

    // Speed-up: the item panel of speed-ups (sort 201), one 15-minute item on the 600 s job.
    ASSERT_TRUE(pressWhenShown("forgeSpeedUpButton"));
    const std::string item = "useItem:" + std::to_string(SPEED_UP_STACK);
    ASSERT_TRUE(shownSoon(item)) << "the speed-up items";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("speed-up-items");
    // The bag's stack stands below the shop's offers: the list is dragged up to it.
    for (int i = 0; i < 4 && !(boundsOf(item) && boundsOf(item)->y + boundsOf(item)->height < 620); ++i) {
        ASSERT_TRUE(command("drag 570 580 570 330 600"));
        ASSERT_TRUE(settle());
    }
    shot("speed-up-item");
    const size_t before = peer->frameCount(testpeer::Role::Game, TIME_QUEUE);
    // The peer holds its answer a while: meanwhile the items stand locked ("time") until the queue's update.
    const testpeer::TestPeer::Handler answer = peer->handler(testpeer::Role::Game, TIME_QUEUE);
    std::vector<testpeer::ReceivedFrame> held;
    peer->setHandler(
        testpeer::Role::Game, TIME_QUEUE,
        [&](testpeer::PeerConnection&, const testpeer::ReceivedFrame& frame) { held.push_back(frame); });
    ASSERT_TRUE(pressWhenShown(item));
    ASSERT_TRUE(until([&] { return !held.empty(); }));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    EXPECT_EQ(pressable(item), std::optional<bool>(false)) << "the item waits for the queue's update";
    shot("speed-up-locked");
    peer->setHandler(testpeer::Role::Game, TIME_QUEUE, answer);
    ASSERT_TRUE(peer->latest(testpeer::Role::Game));
    for (const testpeer::ReceivedFrame& frame : held) answer(*peer->latest(testpeer::Role::Game), frame);
    ASSERT_EQ(held.size(), 1u) << "one request while locked";
    const auto speedUp = bodies(TIME_QUEUE).back();
    EXPECT_EQ(bodyAction(speedUp), 3) << "a speed-up";
    EXPECT_EQ(bodyWord(speedUp, 64), 2u) << "with an item";
    EXPECT_EQ(bodyWord(speedUp, 68), SPEED_UP_ITEM);
    EXPECT_EQ(bodyWord(speedUp, 72), SPEED_UP_SECONDS);
    // The job ends with it: the forged weapon joins, the bar goes.
    ASSERT_TRUE(until([&] { return world->buildings.findJob(6) == nullptr; }));
    // Its toast says so in words.
    EXPECT_TRUE(served([&] {
        const auto shown = textsOf().value_or(std::vector<std::string>{});
        return std::find(shown.begin(), shown.end(), "获得新装备") != shown.end() || !settle();
    })) << "the new piece's toast";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    EXPECT_EQ(peer->frameCount(testpeer::Role::Game, TIME_QUEUE), before + 1) << "one request while locked";
    shot("sped-up");

    // A second job, cancelled: the question, then action 6 with its id.
    ASSERT_NO_FATAL_FAILURE(backTo("citySlot" + std::to_string(testpeer::PeerEquipment::FORGE_SLOT)));
    ASSERT_NO_FATAL_FAILURE(forgeForCoins("second"));
    const uint64_t id = world->buildings.findJob(6)->id;
    ASSERT_TRUE(pressWhenShown("forgeCancelButton"));
    ASSERT_TRUE(shownSoon("alertOk")) << "the cancel question";
    shot("cancel-question");
    const size_t beforeCancel = peer->frameCount(testpeer::Role::Game, TIME_QUEUE);
    ASSERT_TRUE(pressWhenShown("alertOk"));
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, TIME_QUEUE) > beforeCancel; }));
    const auto cancel = bodies(TIME_QUEUE).back();
    EXPECT_EQ(bodyAction(cancel), 6) << "a cancel";
    EXPECT_EQ(std::vector<uint8_t>(cancel.begin() + 20, cancel.begin() + 28), Words().u64(id).bytes);
    ASSERT_TRUE(until([&] { return world->buildings.findJob(6) == nullptr; }));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find forgeSpeedUpButton")) << "the bar stayed";
    shot("cancelled");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ForgeRoadTest, ComposeAllOfAStackAndSetAGemOfANewFamily) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_NO_FATAL_FAILURE(openForgeMenuRow(1));
    ASSERT_TRUE(pressWhenShown("gemCategory1")) << "the attack gems";
    ASSERT_TRUE(pressWhenShown("gem" + std::to_string(EIGHT_GEMS)));
    ASSERT_TRUE(pressWhenShown("gemComposeButton"));
    ASSERT_TRUE(shownSoon("gemComposeAll")) << "once or all";
    shot("compose-choice");
    const size_t before = peer->frameCount(testpeer::Role::Game, EQUIP_INFO);
    ASSERT_TRUE(pressWhenShown("gemComposeAll"));
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, EQUIP_INFO) > before; }));
    EXPECT_EQ(bodies(EQUIP_INFO).back(),
              Words().u16(9).u16(0).u32(0).u32(LEVEL_THREE).u32(2).u16(0).u16(0).bytes)
        << "two of level 3 from the eight";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("composed");
    ASSERT_NO_FATAL_FAILURE(backFrom("gemComposeButton"));

    // The equipment bag: a piece, its empty first slot, a gem of the army family. The menu's
    // third row comes into view as the menu is dragged up.
    for (int i = 0; i < 4 && !command("press forgeMenuRow2"); ++i) {
        ASSERT_TRUE(command("drag 700 480 700 340 600"));
        for (int f = 0; f < 3; ++f) ASSERT_TRUE(settle());
        shot("menu-dragged");
    }
    ASSERT_TRUE(shownSoon("equipBagUnlock")) << "the equipment bag";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("equipment-bag");
    ASSERT_TRUE(pressWhenShown("equipBagPiece" + std::to_string(BARE_PIECE))) << "the bag's piece";
    ASSERT_TRUE(shownSoon("gemSlotButton0")) << "the inlay screen";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("inlay");
    ASSERT_TRUE(pressWhenShown("gemSlotButton0"));
    ASSERT_TRUE(pressWhenShown("gemCategory0")) << "the chooser's army gems";
    ASSERT_TRUE(pressWhenShown("gem" + std::to_string(ARMY_GEM_STACK)));
    shot("chooser");
    const size_t beforeEmbed = peer->frameCount(testpeer::Role::Game, EQUIP_INFO);
    ASSERT_TRUE(pressWhenShown("gemMountButton"));
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, EQUIP_INFO) > beforeEmbed; }));
    Words embed;
    embed.u16(11).u16(0).u32(0).u32(ARMY_GEM).u32(1).u16(0).u16(1).u64(BARE_PIECE);
    for (int i = 0; i < 9; ++i) embed.u32(0);
    EXPECT_EQ(bodies(EQUIP_INFO).back(), embed.bytes) << "set (11) into the first slot";
    ASSERT_TRUE(until([&] {
        const auto* piece = world->equipment.find(BARE_PIECE);
        return piece && piece->gems[0] == ARMY_GEM;
    }));
    // The peer's update turns the row to the red take-out button.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("inlaid");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
