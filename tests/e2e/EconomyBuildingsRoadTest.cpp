// The economy buildings' roads in the headless client against the sample
// world of the local test peer, pressed as a finger would: a deposit into
// the treasury's first plan through its amount buttons and its early
// take-out after the confirmation, then the farm, wood and ore mills, the
// manor, the storehouse and the gold mine opened from their city slots (the
// city draws no altar to tap).
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"

namespace e2e {
namespace {

constexpr uint16_t BANK_INFO = 5123;
constexpr int TREASURY_SLOT = 4;
// The flag over the treasury (building type 14), by the state of the investment.
constexpr const char* FLAG = "cityFlag14:TreasuryIcon";

class EconomyBuildingsRoadTest : public SampleWorldRoadTest {
protected:
    void SetUp() override {
        SampleWorldRoadTest::SetUp();
        // Gold for the smallest deposit and a little more.
        for (auto& amount : playerState->amounts)
            if (amount.type == testpeer::PeerPlayerState::GOLD) amount.value = 50000;
    }
    void signInToCity() {
        ASSERT_NO_FATAL_FAILURE(SampleWorldRoadTest::signInToCity());
        ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
    }
    // Presses a city slot, first dragging the city to bring it to the middle of the screen when
    // the bars cover it.
    bool pressSlot(const std::string& slot) {
        for (int i = 0; i < 4; ++i) {
            if (command("press " + slot)) return true;
            const auto at = boundsOf(slot);
            if (!at) return pressWhenShown(slot);
            const int dx = std::clamp(int(568 - (at->x + at->width / 2)), -300, 300);
            const int dy = std::clamp(int(320 - (at->y + at->height / 2)), -200, 200);
            if (!command("drag 568 320 " + std::to_string(568 + dx) + " " + std::to_string(320 + dy) +
                         " 400"))
                return false;
            for (int f = 0; f < 5; ++f) settle();
        }
        return command("press " + slot);
    }
    // Presses the bank's control and waits for the request it sends.
    std::vector<uint8_t> bankRequest(const std::string& control) {
        const size_t before = peer->frameCount(testpeer::Role::Game, BANK_INFO);
        EXPECT_TRUE(pressWhenShown(control)) << control;
        EXPECT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, BANK_INFO) > before; }))
            << control << " sent nothing";
        const auto sent = bodies(BANK_INFO);
        return sent.empty() ? std::vector<uint8_t>{} : sent.back();
    }
};

TEST_F(EconomyBuildingsRoadTest, ADepositIntoTheTreasuryAndItsEarlyTakeOut) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const std::string treasury = "citySlot" + std::to_string(TREASURY_SLOT);
    // The treasury's flag tells the investment's state: none yet.
    EXPECT_TRUE(shownSoon(FLAG + std::string("0"))) << "the idle flag";
    const auto query = bankRequest(treasury);
    EXPECT_EQ(bodyAction(query), 1) << "the panel asks for the investment";
    ASSERT_TRUE(shownSoon("treasuryPlan1")) << "the plan list";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("treasury");

    ASSERT_TRUE(pressWhenShown("treasuryPlan1"));
    ASSERT_TRUE(shownSoon("depositButton")) << "the plan's deposit";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    // Under the plan's figures: the detail is dragged up until its deposit button clears the bottom band.
    for (int i = 0; i < 4 && !(boundsOf("depositButton") && boundsOf("depositButton")->y + 50 < 500); ++i) {
        ASSERT_TRUE(command("drag 570 480 570 300 600"));
        ASSERT_TRUE(settle());
    }
    ASSERT_TRUE(pressWhenShown("depositPlus"));
    ASSERT_TRUE(pressWhenShown("depositPlus"));
    ASSERT_TRUE(pressWhenShown("depositMinus"));
    shot("treasury-deposit");
    const auto deposit = bankRequest("depositButton");
    EXPECT_EQ(bodyAction(deposit), 2) << "a deposit";
    EXPECT_EQ(bodyWord(deposit, 4), 1u) << "into plan 1";
    EXPECT_EQ(bodyWord(deposit, 8), 10001u) << "the smallest deposit, plus twice, minus once";
    ASSERT_TRUE(until([&] { return world->economy.city.investment.has_value(); })) << "the peer kept nothing";
    // The accepted deposit closes the detail; the list shows the running investment.
    ASSERT_TRUE(until([&] { return !command("find depositButton"); })) << "the detail stayed open";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("treasury-running");
    // Back in the city, the flag tells the running investment.
    ASSERT_NO_FATAL_FAILURE(backTo(treasury));
    EXPECT_TRUE(shownSoon(FLAG + std::string("1"))) << "the flag of a running investment";
    EXPECT_FALSE(command(std::string("find ") + FLAG + "0"));
    EXPECT_EQ(bodyAction(bankRequest(treasury)), 1) << "the panel asks again";

    ASSERT_TRUE(pressWhenShown("treasuryPlan1"));
    ASSERT_TRUE(shownSoon("getOutEarlyButton")) << "the running plan's early take-out";
    ASSERT_TRUE(pressWhenShown("getOutEarlyButton"));
    ASSERT_TRUE(shownSoon("alertOk")) << "the confirmation";
    const auto takeOut = bankRequest("alertOk");
    EXPECT_EQ(bodyAction(takeOut), 4) << "the confirmed early take-out";
    EXPECT_EQ(bodyWord(takeOut, 4), 1u);
    ASSERT_TRUE(until([&] { return !world->economy.city.investment.has_value(); }));
    ASSERT_NO_FATAL_FAILURE(backTo(treasury));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(EconomyBuildingsRoadTest, TheResourceAndStoragePanelsOpenFromTheirCitySlots) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    shot("city");
    // The sample's stone mill stands on slot 5, at the city's left edge under the side buttons,
    // where no drag brings it out; its panel is the mills' own, as the other mills show.
    const std::pair<int, const char*> slots[] = {{9, "farm"},   {10, "wood-mill"},  {6, "ore-mill"},
                                                 {17, "manor"}, {19, "storehouse"}, {15, "gold-mine"}};
    for (auto [index, name] : slots) {
        SCOPED_TRACE(name);
        const std::string slot = "citySlot" + std::to_string(index);
        ASSERT_TRUE(pressSlot(slot)) << slot;
        ASSERT_TRUE(shownSoon("buildingRightButton")) << "the building panel";
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
        shot(name);
        ASSERT_NO_FATAL_FAILURE(backTo(slot));
    }
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
