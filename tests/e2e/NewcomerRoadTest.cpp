// The first run of a newcomer, whose tutorial has not started, at two
// aspect classes: the intro plays over the loading scene, a tap brings the
// step-0 dialog over it, a tap on the dialog saves step 1 with eight zero
// values, and the server's answer presents step 1 over the revealed game
// screen. Later, from a saved step, the newcomer goes on past the bag step.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <ostream>

#include "E2EFixture.h"
#include "Screen.h"
#include "peer/PeerBuildings.h"
#include "peer/PeerItems.h"

namespace e2e {
namespace {

// The share of sampled pixels that differ between two pictures of one size.
double changed(const rt::PixelData& a, const rt::PixelData& b) {
    int differing = 0, all = 0;
    for (int y = 0; y < a.height; y += 8)
        for (int x = 0; x < a.width; x += 8, ++all)
            if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    return all ? double(differing) / all : 0;
}

class NewcomerRoadTest : public E2ETest, public ::testing::WithParamInterface<Screen> {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        options.account = testpeer::PeerOptions::newcomer();
        return options;
    }
    std::vector<testpeer::ReceivedFrame> records() const { return peer->frames(testpeer::Role::Game, 5007); }
};

TEST_P(NewcomerRoadTest, TheIntroTheFirstDialogAndTheFirstSaveLeadToStepOne) {
    const Screen& screen = GetParam();
    startClient(screen.width, screen.height);
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    const size_t introLine = awaitLine("the tutorial intro is shown").value_or(0);
    ASSERT_GT(introLine, 0u) << "the intro did not start";
    // One ask for the progress: action 1 for record 10001, no values.
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(bodyOf(records()[0]), Words().u16(1).u16(0).u32(10001).u32(0).u32(0).bytes);
    const rt::PixelData intro = shot(std::string("noob-intro-") + screen.name);
    ASSERT_EQ(intro.width, screen.width);

    ASSERT_TRUE(command("press noobZero"));
    const size_t dialogLine = awaitLine("the tutorial dialog is open", introLine).value_or(0);
    ASSERT_GT(dialogLine, 0u) << "the step-0 dialog did not open";
    EXPECT_EQ(records().size(), 1u) << "the intro's tap saves nothing";
    const rt::PixelData dialog = shot(std::string("noob-step0-") + screen.name);
    EXPECT_GT(changed(intro, dialog), 0.3) << "the dialog dims the intro";

    ASSERT_TRUE(command("press noobView"));
    ASSERT_TRUE(until([&] { return records().size() == 2; }));
    Words save;
    save.u16(3).u16(0).u32(10001).u32(0).u32(8);
    for (int i = 0; i < 8; ++i) save.u32(0);
    EXPECT_EQ(bodyOf(records()[1]), save.bytes);
    // The answer presents step 1: its dialog over the game screen.
    ASSERT_TRUE(awaitLine("the tutorial dialog is open", dialogLine + 1)) << "step 1 was not presented";
    const rt::PixelData stepOne = shot(std::string("noob-step1-") + screen.name);
    EXPECT_GT(changed(dialog, stepOne), 0.3) << "the intro has gone";
    EXPECT_FALSE(client->find("[ERROR] frame").has_value()) << *client->find("[ERROR] frame");
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

// On through the first steps: the adviser's dialogs, the first plot, the
// farm in the building list and the build button; the save of step 5 is
// kept by the server, and after the game connection drops the reconnected
// client resumes the tutorial at step 6.
class NewcomerStepsTest : public NewcomerRoadTest {
protected:
    // From the first start to step 6, the farm's job on the queue strip: the
    // index of the line that presents step 6.
    void playToStepSix(size_t& stepSix) {
        startClient();
        ASSERT_TRUE(awaitLine("the login screen is shown"));
        ASSERT_TRUE(command("press startButton"));
        ASSERT_TRUE(awaitLine("the tutorial intro is shown"));
        ASSERT_TRUE(command("press noobZero"));
        size_t dialog = awaitLine("the tutorial dialog is open").value_or(0);
        ASSERT_GT(dialog, 0u);
        // Steps 0, 1 and 2 are dialogs: each tap saves the next step.
        for (size_t saves = 2; saves <= 4; ++saves) {
            ASSERT_TRUE(command("press noobView")) << "the dialog before save " << saves;
            ASSERT_TRUE(until([&] { return records().size() == saves; })) << "save " << saves;
            if (saves < 4) {
                dialog = awaitLine("the tutorial dialog is open", dialog + 1).value_or(0);
                ASSERT_GT(dialog, 0u) << "the dialog after save " << saves;
            }
        }
        ASSERT_TRUE(awaitLine("the tutorial highlights step 3", dialog))
            << "the first plot was not pointed at";
        shot("noob-step3-plot");
        ASSERT_TRUE(pressWhenShown("citySlot30")) << "the first plot";
        ASSERT_TRUE(pressWhenShown("buildChoice17")) << "the farm in the building list";
        ASSERT_TRUE(awaitLine("the tutorial highlights step 5", dialog))
            << "the build button was not pointed at";
        shot("noob-step5-build-button");
        ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the build button";
        // One build request: a farm (type 17) on plot 30; its start saves step 5.
        ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, 5081) == 1; }));
        ASSERT_TRUE(until([&] { return records().size() == 5; })) << "step 5 was not saved";
        Words save;
        save.u16(3).u16(0).u32(10001).u32(0).u32(8).u32(5);
        for (int i = 0; i < 7; ++i) save.u32(0);
        EXPECT_EQ(bodyOf(records()[4]), save.bytes);
        stepSix = awaitLine("the tutorial highlights step 6", dialog).value_or(0);
        ASSERT_GT(stepSix, 0u) << "step 6 was not presented";
        shot("noob-step6-queue");
    }
};

TEST_F(NewcomerStepsTest, TheFirstStepsThroughTheBuildButtonAreSavedAndResumedAfterAReconnection) {
    testpeer::PeerItems items(*peer, *playerState);
    testpeer::PeerBuildings buildings(*peer, *playerState, items);
    size_t stepSix = 0;
    ASSERT_NO_FATAL_FAILURE(playToStepSix(stepSix));

    // The connection drops: the reconnected client asks for the progress again and resumes at step 6.
    peer->latest(testpeer::Role::Game)->close();
    ASSERT_TRUE(until([&] { return records().size() == 6; })) << "no progress asked after the reconnection";
    EXPECT_EQ(bodyOf(records()[5]), Words().u16(1).u16(0).u32(10001).u32(0).u32(0).bytes);
    ASSERT_TRUE(awaitLine("the tutorial highlights step 6", stepSix + 1)) << "the tutorial did not resume";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("noob-step6-resumed");
    // The frames the client wrote before it saw the close arrived too: the count runs on without a gap.
    EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
    if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

// On from step 6 to the bag: the farm's job is finished free from the queue
// strip, the city hall is upgraded through its panel and finished free as
// well, and the bag button opens the shop window. Jobs are short here, so
// that both fit in the free time.
TEST_F(NewcomerStepsTest, TheRoadGoesOnThroughTheCityHallsUpgradeToTheBagButton) {
    testpeer::PeerItems items(*peer, *playerState);
    testpeer::PeerBuildings buildings(*peer, *playerState, items);
    buildings.secondsPerLevel = 150;
    size_t line = 0;
    ASSERT_NO_FATAL_FAILURE(playToStepSix(line));
    ASSERT_TRUE(pressWhenShown("queueStripButton")) << "the farm's job";
    ASSERT_TRUE(until([&] { return records().size() == 6; })) << "step 7 was not saved";
    line = awaitLine("the tutorial dialog is open", line).value_or(0);
    ASSERT_GT(line, 0u) << "the dialog of step 7";
    ASSERT_TRUE(command("press noobView"));
    line = awaitLine("the tutorial highlights step 8", line).value_or(0);
    ASSERT_GT(line, 0u) << "the city hall was not pointed at";
    ASSERT_TRUE(pressWhenShown("citySlot1")) << "the city hall";
    line = awaitLine("the tutorial highlights step 9", line).value_or(0);
    ASSERT_GT(line, 0u) << "the city hall panel's upgrade button was not pointed at";
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the city hall panel's upgrade button";
    line = awaitLine("the tutorial highlights step 10", line).value_or(0);
    ASSERT_GT(line, 0u) << "the upgrade panel's button was not pointed at";
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the upgrade button";
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, 5081) == 2; }));
    line = awaitLine("the tutorial highlights step 11", line).value_or(0);
    ASSERT_GT(line, 0u) << "the city hall's job was not pointed at";
    ASSERT_TRUE(pressWhenShown("queueStripButton")) << "the city hall's job";
    line = awaitLine("the tutorial dialog is open", line).value_or(0);
    ASSERT_GT(line, 0u) << "the dialog of step 12";
    ASSERT_TRUE(command("press noobView"));
    line = awaitLine("the tutorial highlights step 13", line).value_or(0);
    ASSERT_GT(line, 0u) << "the bag button was not pointed at";
    shot("noob-step13-bag");
    ASSERT_TRUE(pressWhenShown("button_Backpack")) << "the bag button";
    ASSERT_TRUE(shownSoon("game::ShopBagMediator")) << "the shop window did not open";
    shot("noob-step13-shop-window");
    // The steps from 14 on are played by the tutorial's own road.
    EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
    if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

// A newcomer whose saved progress is a step around the bag: step 12 (its
// dialog saves 13) or step 17, a step inside the shop window, which resumes
// at 13, the bag button. The bag button opens the shop window, and the
// tutorial goes on, without a save, to step 14's dialog over it; its tap
// points at the window's bag tab (step 15).
class NewcomerBagStepTest : public E2ETest, public ::testing::WithParamInterface<int32_t> {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        options.account = testpeer::PeerOptions::newcomer();
        // The stored value is the step less one; every side sequence still to come.
        options.account.tutorialRecord = {GetParam() - 1, 0, 0, 0, 0, 0, 0, 0};
        return options;
    }
    std::vector<testpeer::ReceivedFrame> records() const { return peer->frames(testpeer::Role::Game, 5007); }
};

TEST_P(NewcomerBagStepTest, TheSavedStepLeadsToTheBagButtonWhichOpensTheShopWindowAndGoesOn) {
    const int32_t saved = GetParam();
    startClient();
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(until([&] { return records().size() == 1; })) << "the progress was not asked for";
    size_t from = 0;
    if (saved == 12) {
        // Step 12 is the adviser's dialog; its tap saves step 13.
        from = awaitLine("the tutorial dialog is open").value_or(0);
        ASSERT_GT(from, 0u) << "the dialog of step 12 did not open";
        ASSERT_TRUE(command("press noobView"));
        ASSERT_TRUE(until([&] { return records().size() == 2; })) << "step 13 was not saved";
        Words save;
        save.u16(3).u16(0).u32(10001).u32(0).u32(8).u32(12);
        for (int i = 0; i < 7; ++i) save.u32(0);
        EXPECT_EQ(bodyOf(records()[1]), save.bytes);
    }
    const size_t bagStep = awaitLine("the tutorial highlights step 13", from).value_or(0);
    ASSERT_GT(bagStep, 0u) << "the bag button was not pointed at";
    const size_t saves = records().size();
    shot("noob-step13-bag-from-" + std::to_string(saved));
    ASSERT_TRUE(pressWhenShown("button_Backpack")) << "the bag button";
    ASSERT_TRUE(shownSoon("game::ShopBagMediator")) << "the shop window did not open";
    shot("noob-step13-shop-window-from-" + std::to_string(saved));
    // Step 14 is a dialog, reached without a save; its tap points at the bag tab.
    const size_t dialog = awaitLine("the tutorial dialog is open at step 14", bagStep).value_or(0);
    ASSERT_GT(dialog, 0u) << "the dialog of step 14 did not open";
    EXPECT_EQ(records().size(), saves) << "step 14 is not saved";
    ASSERT_TRUE(command("press noobView"));
    ASSERT_TRUE(awaitLine("the tutorial highlights step 15 at ", dialog)) << "the bag tab was not pointed at";
    EXPECT_EQ(records().size(), saves) << "step 15 is not saved";
    EXPECT_FALSE(client->find("[ERROR] frame").has_value()) << *client->find("[ERROR] frame");
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

INSTANTIATE_TEST_SUITE_P(E2E, NewcomerBagStepTest, ::testing::Values(12, 17),
                         [](const auto& info) { return "FromStep" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(E2E, NewcomerRoadTest,
                         ::testing::Values(Screen{"PhoneLandscape", 1136, 640},
                                           Screen{"PhonePortrait", 800, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
