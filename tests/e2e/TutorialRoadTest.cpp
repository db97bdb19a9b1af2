// The newcomer's tutorial played through as a finger would: at every step
// the dialog is tapped away or the highlighted control is pressed where the
// highlight's hole stands, and every save the server keeps (5007, record
// 10001) is checked with its eight values. The peer is the sample world
// around the newcomer's bare city. Set SARNHOLT_TEST_SHOTS to a folder to
// keep a picture of every step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"
#include "Screen.h"
#include "peer/PeerAcademy.h"
#include "peer/PeerEquipment.h"
#include "peer/PeerMap.h"
#include "peer/PeerTutorial.h"

namespace e2e {
namespace {

constexpr uint32_t TUTORIAL_RECORD = 10001;

// What a step shows, and what its use leaves saved.
struct Step {
    uint32_t number;
    enum Kind { Dialog, Highlight, SignIn } kind;
    // The step the server keeps after it (0: the step moves on without a save).
    uint32_t saves = 0;
};

// The opening sequence as the sample content runs it: dialogs where the
// language table has a text, highlights where a view serves the step.
const std::vector<Step> kOpening = {
    {1, Step::Dialog, 2},      {2, Step::Dialog, 3},      {3, Step::Highlight},
    {4, Step::Highlight},      {5, Step::Highlight, 6},   {6, Step::Highlight, 7},
    {7, Step::Dialog, 8},      {8, Step::Highlight},      {9, Step::Highlight},
    {10, Step::Highlight, 11}, {11, Step::Highlight, 12}, {12, Step::Dialog, 13},
    {13, Step::Highlight},     {14, Step::Dialog},        {15, Step::Highlight},
    {16, Step::Highlight, 17}, {17, Step::Highlight, 18}, {18, Step::Highlight, 19},
    {19, Step::Dialog, 20},    {20, Step::Highlight},     {21, Step::Dialog},
    {22, Step::Highlight, 23}, {23, Step::Dialog, 24},    {24, Step::Highlight, 25},
    {25, Step::Dialog, 26},    {26, Step::Highlight, 27}, {27, Step::Dialog, 28},
    {28, Step::SignIn, 29},    {29, Step::Dialog, 30},    {30, Step::Highlight},
};

// The barracks sequence, which the barracks' first idle moment starts, and
// the world-map sequence it leads to, up to the saved end: the flags set
// along them are saved with every step.
const std::vector<Step> kBarracks = {
    {100, Step::Dialog, 101},    {101, Step::Highlight, 102}, {102, Step::Dialog, 103},
    {103, Step::Highlight, 104}, {104, Step::Highlight, 105}, {105, Step::Dialog, 106},
    {106, Step::Highlight, 107}, {107, Step::Dialog, 500},
};
const std::vector<Step> kWorldMap = {
    {500, Step::Highlight}, {501, Step::Dialog},    {502, Step::Dialog},    {503, Step::Highlight},
    {504, Step::Dialog},    {505, Step::Highlight}, {506, Step::Highlight}, {507, Step::Highlight},
    {508, Step::Highlight}, {509, Step::Highlight},
};
// The march to the checkpoint, which saves step 511 with the world map's
// flag; after its battle step 512's dialog.
const std::vector<Step> kWorldMapEnd = {{510, Step::Highlight, 511}, {512, Step::Dialog, 513}};
// The way back to the city, where the running VIP time ends the tutorial.
const std::vector<Step> kHomeWithVip = {{513, Step::Highlight, 1000}};
// Without VIP time the city's start passes step 514 and the tutorial shows
// the VIP window and its item: the VIP button, the activation, the item's use.
const std::vector<Step> kHomeWithoutVip = {{513, Step::Highlight, 515},
                                           {515, Step::Dialog, 516},
                                           {516, Step::Highlight, 517},
                                           {517, Step::Highlight, 518},
                                           {518, Step::Highlight, 519}};

class WholeTutorialRoadTest : public SampleWorldRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        options.account = testpeer::PeerOptions::newcomer();
        testpeer::PeerTutorial::prepare(options, withVip());
        return options;
    }
    // The newcomer's VIP time runs.
    virtual bool withVip() const { return true; }
    void SetUp() override {
        SampleWorldRoadTest::SetUp();
        tutorial = std::make_unique<testpeer::PeerTutorial>(*world, withVip());
    }
    void TearDown() override {
        tutorial.reset();
        SampleWorldRoadTest::TearDown();
    }

    std::vector<testpeer::ReceivedFrame> records() const { return peer->frames(testpeer::Role::Game, 5007); }

    // The save of a step with the side sequences' flags as the client keeps them.
    static std::vector<uint8_t> saveOf(uint32_t step, const std::vector<uint32_t>& flags = {}) {
        Words save;
        save.u16(3).u16(0).u32(TUTORIAL_RECORD).u32(0).u32(8).u32(step - 1);
        for (size_t i = 0; i < 7; ++i) save.u32(i < flags.size() ? flags[i] : 0);
        return save.bytes;
    }

    // Waits for the step's presentation, from line `line` on; moves `line` to it.
    bool presented(const Step& step, size_t& line) {
        const std::string number = std::to_string(step.number);
        const std::string highlight = "the tutorial highlights step " + number + " at ";
        const std::string dialog = "the tutorial dialog is open at step " + number;
        const auto& lines = client->lines();
        size_t scanned = line;
        // The peer's clock runs meanwhile: a march reaches its battle.
        return served([&] {
            for (size_t& i = scanned; i < lines.size(); ++i) {
                const std::string& text = lines[i];
                const bool found =
                    step.kind == Step::Highlight
                        ? text.find(highlight) != std::string::npos
                        : text.size() >= dialog.size() &&
                              text.compare(text.size() - dialog.size(), dialog.size(), dialog) == 0;
                if (found) {
                    line = i;
                    return true;
                }
            }
            return false;
        });
    }

    // Presses what the step asks for: the dialog, or the control in the highlight's hole at its centre.
    bool use(const Step& step, size_t line) {
        // A dialog that opens while a map's curtain still covers it is tapped once the curtain lifts.
        if (step.kind == Step::Dialog) return pressWhenShown("noobView");
        const std::string& text = client->lines()[line];
        std::istringstream words(text.substr(text.find(" at ") + 4));
        double x = 0, y = 0, width = 0, height = 0;
        if (!(words >> x >> y >> width >> height)) return false;
        // The highlight comes with the camera's move or the panel's opening: let them end first.
        for (int i = 0; i < 10; ++i)
            if (!settle()) return false;
        return command("tap " + std::to_string(x + width / 2) + " " + std::to_string(y + height / 2));
    }

    // Plays the steps in order; each save is checked at its place in the order. A step that goes on by
    // itself (the sign-in without a day to claim) saves right after the step before it, so two saves
    // can arrive between two looks.
    void play(const std::vector<Step>& steps, size_t& line, const std::vector<uint32_t>& flags = {}) {
        size_t saves = records().size();
        for (const Step& step : steps) {
            SCOPED_TRACE("step " + std::to_string(step.number));
            if (step.kind == Step::SignIn) {
                // Nothing is highlighted: the daily sign-in opens when there is a day to claim.
                ASSERT_TRUE(served([&] { return records().size() > saves || boundsOf("dayLogin:close"); }));
                if (records().size() == saves) {
                    shot("tutorial-step-" + std::to_string(step.number) + shotTag);
                    // The day's reward taken, then the dialog closed, which goes on.
                    if (pressable("dayLogin:claim").value_or(false)) {
                        const size_t claims = bodies(5014).size();
                        ASSERT_TRUE(command("press dayLogin:claim"));
                        ASSERT_TRUE(served([&] { return bodies(5014).size() > claims; })) << "no claim sent";
                        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
                    }
                    ASSERT_TRUE(pressWhenShown("dayLogin:close"));
                }
            } else {
                if (!presented(step, line)) {
                    shot("tutorial-step-" + std::to_string(step.number) + "-not-presented" + shotTag);
                    FAIL() << "not presented";
                }
                shot("tutorial-step-" + std::to_string(step.number) + shotTag);
                ASSERT_TRUE(use(step, line)) << "not used";
            }
            if (step.saves) {
                ASSERT_TRUE(served([&] { return records().size() > saves; })) << "not saved";
                EXPECT_EQ(bodyOf(records()[saves]), saveOf(step.saves, flags)) << "the save";
                ++saves;
            } else {
                ASSERT_TRUE(settle());
                EXPECT_EQ(records().size(), saves) << "a step of the skip list saved";
            }
        }
    }

    std::unique_ptr<testpeer::PeerTutorial> tutorial;
    // Ends the names of the steps' pictures (the window's name where a road runs at several).
    std::string shotTag;
};

TEST_F(WholeTutorialRoadTest, TheOpeningSequenceRunsFromTheIntroToTheRecommendedTaskBar) {
    startClient();
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the tutorial intro is shown"));
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(bodyOf(records()[0]), Words().u16(1).u16(0).u32(TUTORIAL_RECORD).u32(0).u32(0).bytes);
    shot("tutorial-intro");
    ASSERT_TRUE(command("press noobZero"));
    size_t line = 0;
    ASSERT_NO_FATAL_FAILURE(play({{0, Step::Dialog, 1}}, line));
    ASSERT_NO_FATAL_FAILURE(play(kOpening, line));
    // Step 31 has neither a view nor a text: the tutorial rests until the next login, nothing saved.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(client->find("the tutorial highlights step", line + 1).has_value());
    EXPECT_FALSE(client->find("the tutorial dialog is open", line + 1).has_value());
    EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
    if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

// From a saved step 30: the opening's last step, then the barracks sequence
// and the world map's, to the saved end, which the next login keeps.
class WholeTutorialSideRoadTest : public WholeTutorialRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = WholeTutorialRoadTest::peerOptions();
        options.account.tutorialRecord = {29, 0, 0, 0, 0, 0, 0, 0};
        return options;
    }

    // Signs in, plays step 30, the barracks and the world map up to the way home, then `home`.
    void playToTheCity(const std::vector<Step>& home, size_t& line) {
        startClient();
        ASSERT_TRUE(awaitLine("the login screen is shown"));
        ASSERT_TRUE(command("press startButton"));
        ASSERT_TRUE(until([&] { return records().size() == 1; })) << "the progress was not asked for";
        ASSERT_NO_FATAL_FAILURE(play({{30, Step::Highlight}}, line));
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());

        // The barracks' upgrade ends: the barracks sequence saves its first step with its flag.
        const size_t saves = records().size();
        ASSERT_TRUE(tutorial->finishBarracksUpgrade());
        ASSERT_TRUE(served([&] { return records().size() == saves + 1; }))
            << "the barracks sequence did not start";
        EXPECT_EQ(bodyOf(records()[saves]), saveOf(100, {1}));
        ASSERT_NO_FATAL_FAILURE(play(kBarracks, line, {1}));
        ASSERT_NO_FATAL_FAILURE(play(kWorldMap, line, {1}));
        ASSERT_NO_FATAL_FAILURE(play(kWorldMapEnd, line, {1, 0, 1}));
        ASSERT_NO_FATAL_FAILURE(play(home, line, {1, 0, 1}));
    }

    // Nothing more is presented, the peer keeps `record`, and the road ends cleanly.
    void expectRestingAt(const std::vector<int32_t>& record, size_t line) {
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
        EXPECT_FALSE(client->find("the tutorial highlights step", line + 1).has_value());
        EXPECT_FALSE(client->find("the tutorial dialog is open", line + 1).has_value());
        EXPECT_EQ(playerState->records[TUTORIAL_RECORD], record);
        EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
        if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
        ASSERT_NO_FATAL_FAILURE(quitCleanly());
    }
};

TEST_F(WholeTutorialSideRoadTest, TheBarracksAndTheWorldMapSequencesEndTheTutorialForGood) {
    size_t line = 0;
    ASSERT_NO_FATAL_FAILURE(playToTheCity(kHomeWithVip, line));
    // The end's answer ends the tutorial: nothing more is presented.
    expectRestingAt({999, 1, 0, 1, 0, 0, 0, 0}, line);
}

// The same newcomer without VIP time: the way home leads to the VIP window.
class WholeTutorialWithoutVipRoadTest : public WholeTutorialSideRoadTest {
protected:
    bool withVip() const override { return false; }
};

TEST_F(WholeTutorialWithoutVipRoadTest, TheWayHomeShowsTheVipWindowAndItsItem) {
    size_t line = 0;
    ASSERT_NO_FATAL_FAILURE(playToTheCity(kHomeWithoutVip, line));
    // Step 519 has neither a view nor a text: the tutorial rests at the item's saved use.
    expectRestingAt({518, 1, 0, 1, 0, 0, 0, 0}, line);
}

// The side sequences that a feature's first use starts: each replaces the
// saved progress with its first step and sets its flag. The sample content
// has no text after their last steps, so the tutorial rests at the saved end
// of each until the next feature starts another.
const std::vector<Step> kForge = {{700, Step::Dialog, 701}};
const std::vector<Step> kActivities = {{600, Step::Dialog, 601}};
// The second mine mill: the lower mill, its panel's upgrade, the box that
// upgrades to the highest level at once, and the upgrade itself.
const std::vector<Step> kMine = {{800, Step::Dialog, 801},
                                 {801, Step::Highlight, 802},
                                 {802, Step::Highlight, 803},
                                 {803, Step::Highlight, 804},
                                 {804, Step::Highlight, 805}};
// The academy: its dialog, the building, the dialog of its categories, the
// second category's row, the first research of its tree, the pop-up's
// develop button and the research panel's study button.
const std::vector<Step> kAcademy = {{200, Step::Dialog, 201},    {201, Step::Highlight, 202},
                                    {202, Step::Dialog, 203},    {203, Step::Highlight, 204},
                                    {204, Step::Highlight, 205}, {205, Step::Highlight, 206},
                                    {206, Step::Highlight, 207}};

// After the main sequences' saved end, in a city grown round the features.
class WholeTutorialFeaturesRoadTest : public WholeTutorialRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = WholeTutorialRoadTest::peerOptions();
        options.account.tutorialRecord = {999, 1, 0, 1, 0, 0, 0, 0};
        testpeer::PeerTutorial::growCity(options);
        return options;
    }

    // Signs in: the finished tutorial presents nothing and the city shows.
    void signIn() {
        startClient();
        ASSERT_TRUE(awaitLine("the login screen is shown"));
        ASSERT_TRUE(command("press startButton"));
        ASSERT_TRUE(until([&] { return records().size() == 1; })) << "the progress was not asked for";
        ASSERT_TRUE(shownSoon("citySlot" + std::to_string(testpeer::PeerEquipment::FORGE_SLOT)));
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
        ASSERT_FALSE(client->find("the tutorial dialog is open").has_value());
    }

    // Fires the trigger and expects the sequence's first step saved with `flags`.
    void start(const std::function<bool()>& trigger, uint32_t first, const std::vector<uint32_t>& flags) {
        SCOPED_TRACE("the trigger of step " + std::to_string(first));
        const size_t saves = records().size();
        ASSERT_TRUE(trigger());
        ASSERT_TRUE(served([&] { return records().size() == saves + 1; })) << "the sequence did not start";
        EXPECT_EQ(bodyOf(records()[saves]), saveOf(first, flags));
    }

    // The sequence played out: nothing more is presented and the peer keeps `record`.
    void expectResting(const std::vector<int32_t>& record, size_t line) {
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
        EXPECT_FALSE(client->find("the tutorial highlights step", line + 1).has_value());
        EXPECT_FALSE(client->find("the tutorial dialog is open", line + 1).has_value());
        EXPECT_EQ(playerState->records[TUTORIAL_RECORD], record);
    }
};

TEST_F(WholeTutorialFeaturesRoadTest, TheForgeAndTheActivitiesEachStartTheirSequenceOnce) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    size_t line = 0;
    const std::string forge = "citySlot" + std::to_string(testpeer::PeerEquipment::FORGE_SLOT);
    ASSERT_NO_FATAL_FAILURE(start([&] { return pressSlot(forge); }, 700, {1, 0, 1, 0, 0, 0, 1}));
    ASSERT_NO_FATAL_FAILURE(play(kForge, line, {1, 0, 1, 0, 0, 0, 1}));
    ASSERT_NO_FATAL_FAILURE(expectResting({700, 1, 0, 1, 0, 0, 0, 1}, line));
    ASSERT_NO_FATAL_FAILURE(backTo(forge));

    ASSERT_NO_FATAL_FAILURE(
        start([&] { return pressWhenShown("activityButton"); }, 600, {1, 0, 1, 1, 0, 0, 1}));
    ASSERT_NO_FATAL_FAILURE(play(kActivities, line, {1, 0, 1, 1, 0, 0, 1}));
    ASSERT_NO_FATAL_FAILURE(expectResting({600, 1, 0, 1, 1, 0, 0, 1}, line));
    ASSERT_NO_FATAL_FAILURE(backTo(forge));

    // The second time neither feature starts anything.
    const size_t saves = records().size();
    ASSERT_TRUE(pressSlot(forge));
    ASSERT_NO_FATAL_FAILURE(backTo(forge));
    ASSERT_TRUE(pressWhenShown("activityButton"));
    ASSERT_NO_FATAL_FAILURE(backTo(forge));
    EXPECT_EQ(records().size(), saves);
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(WholeTutorialFeaturesRoadTest, TheSecondMineMillPlaysItsSequence) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    size_t line = 0;
    constexpr uint32_t MINE_MILL = 20;
    ASSERT_NO_FATAL_FAILURE(
        start([&] { return tutorial->finishUpgrade(MINE_MILL); }, 800, {1, 0, 1, 0, 0, 0, 2}));
    ASSERT_NO_FATAL_FAILURE(play(kMine, line, {1, 0, 1, 0, 0, 0, 2}));
    ASSERT_NO_FATAL_FAILURE(expectResting({804, 1, 0, 1, 0, 0, 0, 2}, line));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(WholeTutorialFeaturesRoadTest, TheAcademyPlaysItsSequenceToTheFirstResearchsEnd) {
    tutorial->idleAcademy();
    ASSERT_NO_FATAL_FAILURE(signIn());
    size_t line = 0;
    ASSERT_NO_FATAL_FAILURE(start([&] { return tutorial->finishUpgrade(testpeer::PeerAcademy::ACADEMY); },
                                  200, {1, 1, 1, 0, 0, 0, 0}));
    ASSERT_NO_FATAL_FAILURE(play(kAcademy, line, {1, 1, 1}));
    // The study runs: step 207 without an alliance goes to 209, which has no text, and the
    // tutorial rests until the research ends.
    ASSERT_TRUE(served([&] { return !bodies(5094).empty(); })) << "the study was not sent";
    EXPECT_EQ(bodies(5094).front(), Words().u16(1).u16(0).u32(10).bytes);
    ASSERT_NO_FATAL_FAILURE(expectResting({206, 1, 1, 1, 0, 0, 0, 0}, line));
    // The first research's end saves the tutorial's end.
    const size_t saves = records().size();
    ASSERT_TRUE(tutorial->finishResearch());
    ASSERT_TRUE(served([&] { return records().size() == saves + 1; })) << "the end was not saved";
    EXPECT_EQ(bodyOf(records()[saves]), saveOf(1000, {1, 1, 1}));
    ASSERT_NO_FATAL_FAILURE(expectResting({999, 1, 1, 1, 0, 0, 0, 0}, line));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

// The free resource tile: its pop-up in the tutorial's form, the gather
// button, the send-troops panel's choose-all and march buttons.
const std::vector<Step> kResource = {{300, Step::Dialog, 301},
                                     {301, Step::Highlight, 302},
                                     {302, Step::Highlight, 303},
                                     {303, Step::Highlight, 304}};

// On the country map.
class WholeTutorialMapRoadTest : public WholeTutorialFeaturesRoadTest {
protected:
    // Presses a map object, the map dragged first to bring it to the middle of the stage (again
    // while the camera still glides after a march).
    bool pressOnMap(const std::string& name) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (!shownSoon(name)) return false;
            if (pressable(name) == std::optional<bool>(true)) return command("press " + name);
            const auto at = boundsOf(name);
            if (!at) return false;
            const int dx = int(MIDDLE_X - (at->x + at->width / 2)),
                      dy = int(MIDDLE_Y - (at->y + at->height / 2));
            // The finger goes over the middle so that both ends lie on the map.
            const int x = MIDDLE_X - dx / 2, y = MIDDLE_Y - dy / 2;
            if (!command("drag " + std::to_string(x) + " " + std::to_string(y) + " " +
                         std::to_string(x + dx) + " " + std::to_string(y + dy)))
                return false;
            for (int i = 0; i < 10; ++i)
                if (!settle()) return false;
        }
        return false;
    }
    static constexpr int MIDDLE_X = 568, MIDDLE_Y = 320;
};

TEST_F(WholeTutorialMapRoadTest, AFreeResourceTileStartsItsSequence) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(pressWhenShown("button_country"));
    const std::string farm = "mapObject" + std::to_string(testpeer::PeerMap::SAMPLE_FARM);
    ASSERT_TRUE(shownSoon(farm)) << "the farm was not drawn";
    ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
    size_t line = 0;
    ASSERT_NO_FATAL_FAILURE(start([&] { return pressOnMap(farm); }, 300, {1, 0, 1, 0, 1}));
    ASSERT_NO_FATAL_FAILURE(play(kResource, line, {1, 0, 1, 0, 1}));
    ASSERT_NO_FATAL_FAILURE(expectResting({303, 1, 0, 1, 0, 1, 0, 0}, line));
    // The march has no general: the player marches on without one.
    ASSERT_TRUE(pressWhenShown("alertCancel"));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

// The monster: a tap on one by a member of an alliance opens its dialog and
// starts the sequence, whose dialog tells what monsters give.
const std::vector<Step> kMonster = {{400, Step::Dialog, 401}};

// A member of the Wolves, with a monster beside the city.
class WholeTutorialMonsterRoadTest : public WholeTutorialMapRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = WholeTutorialMapRoadTest::peerOptions();
        joinWolves(options);
        return options;
    }
    void SetUp() override {
        WholeTutorialMapRoadTest::SetUp();
        tutorial->placeMonsterBesideCity();
    }
};

TEST_F(WholeTutorialMonsterRoadTest, AMonsterStartsItsSequence) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(pressWhenShown("button_country"));
    const std::string monster = "mapObject" + std::to_string(testpeer::PeerTutorial::NEAR_MONSTER);
    ASSERT_TRUE(shownSoon(monster)) << "the monster was not drawn";
    ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
    shot("tutorial-monster-beside-the-city");
    size_t line = 0;
    ASSERT_NO_FATAL_FAILURE(start([&] { return pressOnMap(monster); }, 400, {1, 0, 1, 0, 0, 1}));
    // The monster's dialog asks for the monster's detail as it opens.
    ASSERT_TRUE(served([&] {
        const auto queries = bodies(5205);
        return std::any_of(queries.begin(), queries.end(), [](const auto& b) { return bodyAction(b) == 4; });
    })) << "the monster's dialog did not open";
    ASSERT_NO_FATAL_FAILURE(play(kMonster, line, {1, 0, 1, 0, 0, 1}));
    ASSERT_NO_FATAL_FAILURE(expectResting({400, 1, 0, 1, 0, 0, 1, 0}, line));
    // The second tap opens the dialog again and starts nothing.
    ASSERT_TRUE(pressWhenShown("closeButton"));
    const size_t saves = records().size(), queries = bodies(5205).size();
    ASSERT_TRUE(pressOnMap(monster));
    ASSERT_TRUE(served([&] { return bodies(5205).size() > queries; })) << "the dialog did not open again";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    EXPECT_EQ(records().size(), saves);
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

// The newcomer's whole road, as a player meets it at two window sizes, by
// what the game points at alone: the tutorial's dialogs and highlights, then
// the quest bar's pointers (its arrow at the recommended quest's plot, the
// shining row of the building list, whose build panel the player builds
// from), and jobs left to run out. The jobs are longer than the free six
// minutes (the free finish as both sides reckon it from the VIP table). The
// opening sequence leads to the quest bar, the quest to the academy, the
// academy's sequence to the first research, whose end saves the tutorial's
// end. Nothing else is pressed.
class NewcomerWholeRoadTest : public WholeTutorialRoadTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        WholeTutorialRoadTest::SetUp();
        // Jobs of 300 s a level, longer than the client's six free minutes: at step 11 (the hall's
        // level 2, 600 s) only the VIP's fifteen, as both sides reckon them, finish it free.
        world->buildings.secondsPerLevel = 300;
        shotTag = std::string("-") + screen().name;
    }
    const Screen& screen() const { return GetParam(); }
    std::string shotName(const std::string& what) const { return "newcomer-" + what + "-" + screen().name; }

    // The quest's pointer, from line `line` on: the plot its arrow points at, where a finger reaches
    // it. Gives its name.
    std::string pointedPlot(size_t& line) {
        const auto pointer = awaitLine("the city points at slot ", line);
        EXPECT_TRUE(pointer) << "the quest bar pointed nowhere";
        if (!pointer) return {};
        line = *pointer;
        const std::string& text = client->lines()[*pointer];
        const size_t from = text.find(" slot ") + 6;
        const std::string slot = "citySlot" + text.substr(from, text.find(" at ", from) - from);
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(settle());
        EXPECT_EQ(pressable(slot), std::optional<bool>(true)) << slot << " is out of a finger's reach";
        return slot;
    }
    // The row the building list shines, from line `line` on. Gives its name.
    std::string shiningRow(size_t line) {
        const std::string shines = "the building list shines ";
        const auto shown = awaitLine(shines, line);
        EXPECT_TRUE(shown) << "no row of the building list shines";
        if (!shown) return {};
        const std::string& text = client->lines()[*shown];
        return text.substr(text.find(shines) + shines.size());
    }
    // The buildings of a type the server keeps, as (level, status).
    std::optional<std::pair<uint32_t, uint32_t>> building(uint32_t type) const {
        for (const auto& b : world->buildings.buildings())
            if (b.type == type) return std::pair<uint32_t, uint32_t>{b.level, b.status};
        return std::nullopt;
    }
    static constexpr uint32_t ACADEMY = 3, FIRST_TECH = 10, BUILDING_JOB = 1;
};

TEST_P(NewcomerWholeRoadTest, AFingerPlaysTheTutorialFromTheIntroToItsSavedEndByItsPointersAlone) {
    startClient(screen().width, screen().height);
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the tutorial intro is shown"));
    shot(shotName("intro"));
    ASSERT_TRUE(command("press noobZero"));
    size_t line = 0;
    ASSERT_NO_FATAL_FAILURE(play({{0, Step::Dialog, 1}}, line));
    // Step 11's job is the level-2 city hall's whole length: within the free time of the VIP
    // level, which the queue strip offers and the server grants alike. Step 28 opens the first
    // day's sign-in, claimed and closed.
    ASSERT_NO_FATAL_FAILURE(play(kOpening, line));

    // Step 30's tap on the quest bar points at the plot for the recommended quest, the academy.
    const std::string plot = pointedPlot(line);
    ASSERT_FALSE(plot.empty());
    shot(shotName("quest-pointer"));
    ASSERT_TRUE(command("press " + plot)) << "the pointed plot";
    // Its building list shines the academy's row; the row opens the academy's build panel, whose
    // build button is the one thing the player came for.
    const std::string row = shiningRow(line);
    ASSERT_EQ(row, "buildChoice" + std::to_string(ACADEMY));
    ASSERT_TRUE(pressWhenShown(row)) << "the shining row";
    shot(shotName("academy-choice"));
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the academy's build button";
    ASSERT_TRUE(served([&] { return world->buildings.findJob(BUILDING_JOB) != nullptr; })) << "no job";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot(shotName("academy-job"));
    // Nothing points at the queue strip: the job runs out, and the idle academy starts its sequence.
    size_t saves = records().size();
    ASSERT_TRUE(served([&] {
        return building(ACADEMY) == std::pair<uint32_t, uint32_t>{1, 0};
    })) << "the academy's job did not end";
    ASSERT_TRUE(served([&] { return records().size() == saves + 1; }))
        << "the academy sequence did not start";
    EXPECT_EQ(bodyOf(records()[saves]), saveOf(200, {0, 1}));
    // The second category (the military one), open with the hall the opening left at level 2, and
    // its first research, studied.
    ASSERT_NO_FATAL_FAILURE(play(kAcademy, line, {0, 1}));

    // The study runs; without an alliance the tutorial rests until it ends, at the research
    // panel's promised time, and its end saves the tutorial's end.
    ASSERT_TRUE(served([&] { return !bodies(5094).empty(); })) << "the study was not sent";
    EXPECT_EQ(bodies(5094).front(), Words().u16(1).u16(0).u32(FIRST_TECH).bytes);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot(shotName("research"));
    saves = records().size();
    ASSERT_TRUE(served([&] { return records().size() == saves + 1; })) << "the end was not saved";
    EXPECT_EQ(bodyOf(records()[saves]), saveOf(1000, {0, 1}));
    EXPECT_EQ(world->economy.academy.techs[FIRST_TECH].level, 1u);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot(shotName("saved-end"));
    EXPECT_EQ(playerState->records[TUTORIAL_RECORD], (std::vector<int32_t>{999, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(client->find("the tutorial highlights step", line + 1).has_value());
    EXPECT_FALSE(client->find("the tutorial dialog is open", line + 1).has_value());
    EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
    if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

// The city hall panel's rename guide, the first time on a device: while its
// entrance runs a press on it, or on the panel beneath, is refused with that
// reason (a tap then would do nothing); the first press made closes it.
class RenameGuideRoadTest : public SampleWorldRoadTest {};

TEST_F(RenameGuideRoadTest, PressesDuringTheGuidesEntranceAreRefusedWithTheReasonAndNoTapIsSwallowed) {
    startClient();
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(pressSlot("citySlot1")) << "the city hall";
    ASSERT_TRUE(shownSoon("noobView")) << "the rename guide";
    size_t refusals = 0;
    bool pressed = false;
    for (int i = 0; i < 120 && !pressed; ++i) {
        for (const char* name : {"buildingRightButton", "noobView"}) {
            const size_t from = client->lines().size();
            const std::string press = std::string("press ") + name;
            if (command(press)) {
                ASSERT_EQ(std::string(name), "noobView") << "the panel was reached under the guide";
                pressed = true;
                break;
            }
            const auto refused = client->find("[ERROR] control: ", from);
            ASSERT_TRUE(refused) << "no refusal for " << press;
            const std::string& why = client->lines()[*refused];
            EXPECT_EQ(why.find("covered by rt::Sprite"), std::string::npos) << why;
            if (why.find("entrance runs") != std::string::npos) ++refusals;
        }
        if (!pressed) {
            ASSERT_TRUE(settle());
        }
    }
    ASSERT_TRUE(pressed) << "the guide never took a press";
    shot("rename-guide-pressed");
    // The press that was made closed the guide: nothing swallowed it.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find noobView")) << "the guide stayed after its press";
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the panel under the guide";
    RecordProperty("entrance refusals", int(refusals));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

INSTANTIATE_TEST_SUITE_P(E2E, NewcomerWholeRoadTest,
                         ::testing::Values(Screen{"PhoneLandscape", 1136, 640},
                                           Screen{"PhonePortrait", 800, 1280, 1.25}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
