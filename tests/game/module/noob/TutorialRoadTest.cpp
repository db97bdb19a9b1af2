// The tutorial against the local test peer with the newcomer account, whose
// record holds no values: one ask once the city stream and the scene meet,
// the intro, its tap, the step-0 dialog and the save of eight zero values,
// step 1 revealing the game screen; then the opening steps through stand-in
// targets: 3 to 4 and 4 to 5 at once without a save, and the farm on slot
// 30 going into building finishing step 5 with a save of value 5. And the
// step machine through registered targets, as a table.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "game/LoginOutManager.h"
#include "game/SystemInitNetLogic.h"
#include "game/core/playerstate/UserTmpData.h"
#include "game/module/city/logic/CityNetLogic.h"
#include "game/module/map/city/data/CityTempData.h"
#include "game/module/noob/NoobStandIn.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/interfaces/INoob.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/module/noob/view/NoobRect.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/noob/view/NoobZero.h"
#include "game/net/session/EconomyLoopback.h"
#include "game/net/support/WireBytes.h"
#include "peer/PeerInitialBatch.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "support/TouchDriver.h"
#include "support/UiPackSupport.h"

namespace {

using game::NoobData;
using game::NoobManager;
using game::NoobView;
using game::NoobZero;
using noobtest::StandIn;
using Bytes = std::vector<uint8_t>;

const char* const kLanguage = R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <tempWord6>Error (protocol </tempWord6>
  <noob><step>0,1,2,12</step><step_0>Welcome, my lord</step_0><step_1>I am your adviser</step_1>
    <step_2>Farms feed the army</step_2><step_12>The city hall grew</step_12>
    <rect>4</rect><rect_4>8</rect_4></noob>
</language>)";

void resetTutorial() {
    NoobManager::resetForTests();
    NoobView::resetForTests();
    NoobZero::resetForTests();
    NoobData::resetForTests();
}

class TutorialRoadTest : public sessiontest::EconomyLoopback {
protected:
    void SetUp() override {
        EconomyLoopback::SetUp();
        resetTutorial();
        game::CityTempData::resetForTests();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        engine::Pools::juggler = juggler;
        engine::StageConstants::stageWidth = 1136;
        engine::StageConstants::stageHeight = 640;
        driver.stage()->addChild(noobLayer);
        NoobView::initLay(noobLayer);
        NoobZero::initLay(noobLayer);
        testpeer::PeerInitialBatch::answerSampleAccount(*state, peer->options());
        // The intro's picture, loaded by the game root at start.
        if (!engine::Pools::assetsManager) engine::Pools::assetsManager = std::make_shared<rt::AssetStore>();
        engine::Pools::assetsManager->addTexture(
            NoobZero::BACKGROUND,
            rt::Texture::fromPixels(testsupport::makePixels(64, 36, [](int, int) { return 0x3C4B2Aff; })));
        for (const std::string& type : {game::EventType::SHOW_INIT_NOOB_VIEW, game::EventType::BE_IN_NOOB})
            listeners.push_back(engine::Pools::eventDispatcher->addEventListener(
                type, [this](rt::Event& e) { tutorialEvents.push_back(e.type()); }));
    }
    void TearDown() override {
        listeners.clear();
        resetTutorial();
        game::CityTempData::resetForTests();
        engine::Pools::swfAssetsManager.reset();
        engine::Pools::assetsManager.reset();  // not left for the process's end
        engine::Pools::juggler.reset();
        engine::StageConstants::resetForTests();
        EconomyLoopback::TearDown();
    }
    testpeer::PeerOptions peerOptions() override {
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        options.account = testpeer::PeerOptions::newcomer();
        return options;
    }
    std::vector<Bytes> records() const {
        std::vector<Bytes> bodies;
        for (const auto& frame : peer->frames(testpeer::Role::Game, 5007))
            bodies.emplace_back(frame.body().begin(), frame.body().end());
        return bodies;
    }
    static Bytes save(std::vector<uint32_t> values) {
        nettest::WireBytes bytes;
        bytes.u16(3).u16(0).u32(10001).u32(0).u32(uint32_t(values.size()));
        for (uint32_t v : values) bytes.u32(v);
        return bytes.bytes();
    }
    size_t count(const std::string& type) const {
        return std::count(tutorialEvents.begin(), tutorialEvents.end(), type);
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 10); ++i) juggler->advanceTime(0.1);
    }
    // The dialog's opening runs on the juggler; then a tap on it.
    void tapOpenedDialog() {
        run(1.2);
        ASSERT_TRUE(NoobView::current() && NoobView::current()->tappable());
        driver.tap(568, 320);
    }
    // Waits for the server's answer to the save under way.
    void awaitAnswer(uint32_t step) {
        ASSERT_TRUE(pump([&] { return NoobData::index == step && !game::NoobNetLogic::saving(); })) << step;
    }

    std::shared_ptr<rt::Juggler> juggler = std::make_shared<rt::Juggler>();
    testsupport::TouchDriver driver;
    std::shared_ptr<rt::Sprite> noobLayer = std::make_shared<rt::Sprite>();
    std::vector<rt::ScopedListener> listeners;
    std::vector<std::string> tutorialEvents;
};

TEST_F(TutorialRoadTest, TheFirstRunFromTheIntroToTheFirstFarm) {
    loginAndSettle();
    // The city stream has ended; the ask waits for the scene's layout, and goes once.
    EXPECT_TRUE(records().empty());
    game::CityTempData::getInstance().isMapLayed = true;
    game::SystemInitNetLogic::requestNoob();
    game::SystemInitNetLogic::requestNoob();  // the scene laid out again on the same connection
    ASSERT_TRUE(pump([&] { return NoobZero::instance() != nullptr; }));
    settle();
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0], (Bytes(nettest::WireBytes().u16(1).u16(0).u32(10001).u32(0).u32(0))));
    // No values: the intro, and the game screen stays hidden.
    EXPECT_EQ(NoobData::index, 0u);
    EXPECT_EQ(count(game::EventType::SHOW_INIT_NOOB_VIEW), 0u);
    ASSERT_EQ(NoobZero::instance()->parent(), noobLayer.get());

    // A tap on the intro: the step-0 dialog over it, nothing saved.
    driver.tap(568, 320);
    EXPECT_TRUE(NoobData::zeroed);
    ASSERT_TRUE(NoobView::current() && NoobView::current()->dialogShown());
    EXPECT_EQ(NoobView::current()->text()->text(), "Welcome, my lord");
    EXPECT_EQ(records().size(), 1u);

    // A tap on the dialog: step 1 saved as eight zero values, input masked until the answer.
    tapOpenedDialog();
    EXPECT_TRUE(NoobView::maskShown());
    EXPECT_TRUE(NoobZero::instance()->fading());
    awaitAnswer(1);
    EXPECT_EQ(records().back(), save({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(count(game::EventType::SHOW_INIT_NOOB_VIEW), 1u);
    EXPECT_EQ(NoobView::current()->text()->text(), "I am your adviser");
    run(1.2);
    EXPECT_FALSE(NoobZero::instance()) << "the intro faded out and was released";

    tapOpenedDialog();
    awaitAnswer(2);
    tapOpenedDialog();
    // Step 3 points at the first plot through its target.
    StandIn plot("step_3"), list("step_4"), build("step_5"), queue("step_6");
    for (StandIn* target : {&plot, &list, &build, &queue}) NoobManager::getInstance().add(target);
    awaitAnswer(3);
    EXPECT_EQ(records().back(), save({2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(plot.asked, 1);
    EXPECT_TRUE(NoobView::current()->highlightShown());
    const size_t sent = records().size();

    // 3 to 4 and 4 to 5 at once, nothing sent; step 4 gets its style.
    NoobManager::getInstance().finishStep("step_3");
    EXPECT_EQ(NoobData::index, 4u);
    EXPECT_EQ(list.styles, std::vector<std::string>{"8"});
    NoobManager::getInstance().finishStep("step_4");
    EXPECT_EQ(NoobData::index, 5u);
    EXPECT_EQ(build.asked, 1);
    settle();
    EXPECT_EQ(records().size(), sent);

    // The farm on slot 30 goes into building (5081 action 8, status 1): step 5 is saved.
    game::CityNetLogic::getInstance().cityBuildBuilding(17, 30);
    ASSERT_TRUE(pump([&] { return records().size() == sent + 1; }));
    EXPECT_EQ(records().back(), save({5, 0, 0, 0, 0, 0, 0, 0}));
    // Its answer presents step 6 on the queue row.
    awaitAnswer(6);
    EXPECT_EQ(queue.asked, 1);
}

TEST_F(TutorialRoadTest, LogoutHidesTheTutorialAndReleasesTheIntro) {
    loginAndSettle();
    game::CityTempData::getInstance().isMapLayed = true;
    game::SystemInitNetLogic::requestNoob();
    ASSERT_TRUE(pump([&] { return NoobZero::instance() != nullptr; }));
    const size_t presented = count(game::EventType::BE_IN_NOOB);
    game::LoginOutManager::getInstance().loginOut();
    EXPECT_FALSE(NoobZero::instance());
    EXPECT_EQ(noobLayer->numChildren(), 0);
    EXPECT_TRUE(NoobData::isInNoob);
    EXPECT_FALSE(NoobData::initUIed);
    EXPECT_EQ(count(game::EventType::BE_IN_NOOB), presented + 1);
}

// The step machine without a server: what a presentation asks of the
// registered targets, and where a finish goes.
class StepMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetTutorial();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        NoobView::initLay(std::make_shared<rt::Sprite>());
        NoobData::inited = true;
    }
    void TearDown() override {
        resetTutorial();
        engine::Pools::resetForTests();
    }
};

TEST_F(StepMachineTest, ThePresentationAsksTheNewestTargetServingTheStep) {
    struct Case {
        const char* name;
        uint32_t step;
        std::vector<std::pair<std::string, bool>> targets;  // oldest first: step served, ready
        std::vector<int> asked;
        uint32_t index;  // after the presentation
        bool inNoob;
    };
    const Case cases[] = {
        {"the newest of two is asked", 13, {{"step_13", true}, {"step_13", true}}, {0, 1}, 13, true},
        {"a newer one that cannot: the older is not tried",
         13,
         {{"step_13", true}, {"step_13", false}},
         {0, 1},
         999,
         false},
        {"one that cannot, with a dialog for the step", 12, {{"step_12", false}}, {1}, 12, true},
        {"targets of other steps only", 3, {{"step_4", true}, {"step_30", true}}, {0, 0}, 999, false},
        {"no target, a dialog", 2, {}, {}, 2, true},
        {"past the last step", 1000, {{"step_1000", true}}, {0}, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoobData::index = c.step;
        std::vector<std::unique_ptr<StandIn>> targets;
        for (const auto& [step, ready] : c.targets) {
            targets.push_back(std::make_unique<StandIn>(step, ready));
            NoobManager::getInstance().add(targets.back().get());
        }
        NoobManager::getInstance().showStep();
        for (size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(targets[i]->asked, c.asked[i]) << i;
        EXPECT_EQ(NoobData::index, c.index);
        EXPECT_EQ(NoobData::isInNoob, c.inNoob);
        NoobView::hideAll();
    }
}

TEST_F(StepMachineTest, AFinishMovesOnAtOnceOrThroughASave) {
    struct Case {
        uint32_t step;
        std::string finished;
        uint32_t index;  // right after the finish
        bool saving;
        uint32_t overIndex;
    };
    const Case cases[] = {
        {3, "step_3", 4, false, 0},
        {4, "step_4", 5, false, 0},
        {5, "step_5", 5, true, 0},
        {12, "step_12", 12, true, 0},
        {13, "step_12", 13, false, 0},                         // another step's name only hides
        {107, "step_107", 108, true, NoobData::FIRST_BATTLE},  // 108 saves the world map's 500
    };
    // The targets of the steps reached at once.
    StandIn list("step_4"), build("step_5"), bag("step_13");
    for (StandIn* target : {&list, &build, &bag}) NoobManager::getInstance().add(target);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finished + " at " + std::to_string(c.step));
        game::NoobNetLogic::reset();
        NoobData::index = c.step;
        NoobData::overIndex = 0;
        NoobManager::getInstance().finishStep(c.finished);
        EXPECT_EQ(NoobData::index, c.index);
        EXPECT_EQ(game::NoobNetLogic::saving(), c.saving);
        EXPECT_EQ(NoobData::overIndex, c.overIndex);
    }
}

TEST_F(StepMachineTest, TheServersRecordResumesALaterStepThroughItsTarget) {
    struct Case {
        std::vector<int32_t> record;
        uint32_t index;
        const char* served;
        bool army, forge, mine;
    };
    const Case cases[] = {
        {{16, 1, 0, 0, 0, 0, 0, 1}, 13, "step_13", true, true, false},  // inside the bag: back to its button
        {{3, 0, 0, 0, 0, 0, 0, 2}, 3, "step_3", false, false, true},    // the build panel: back to the plot
        {{29, 1, 1, 0, 0, 0, 0, 7}, 30, "step_30", true, true, true},
        {{509, 1, 1, 0, 0, 0, 0, 0}, 500, "step_500", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.served);
        NoobData::resetForTests();
        StandIn target(c.served);
        NoobManager::getInstance().add(&target);
        game::UserTmpDataReceiveVo answer;
        answer.nTmpDataID = 10001;
        answer.nDataNum = int32_t(c.record.size());
        answer.arrData = c.record;
        game::NoobNetLogic::applyProgress(answer);
        EXPECT_EQ(NoobData::index, c.index);
        EXPECT_EQ(target.asked, 1);
        EXPECT_TRUE(NoobData::isInNoob);
        EXPECT_EQ(NoobData::aramyCmpl, c.army);
        EXPECT_EQ(NoobData::fogCmpl, c.forge);
        EXPECT_EQ(NoobData::okuCmpl, c.mine);
        NoobView::hideAll();
    }
}

TEST_F(StepMachineTest, ARefusedSaveKeepsTheStepAndAnUnansweredOneTimesOut) {
    StandIn target("step_12");
    NoobManager::getInstance().add(&target);
    NoobData::index = 12;
    NoobManager::getInstance().finishStep("step_12");
    ASSERT_TRUE(NoobView::maskShown());
    game::UserTmpDataReceiveVo refusal;
    refusal.sAction = 3;
    refusal.sResult = 1;
    refusal.nTmpDataID = 10001;
    game::NoobNetLogic::applyProgress(refusal);
    EXPECT_EQ(NoobData::index, 12u) << "not back to the intro";
    EXPECT_FALSE(NoobView::maskShown());
    EXPECT_EQ(target.asked, 1) << "the kept step is presented again";

    // A save without an answer lets the player act again after its time-out.
    NoobManager::getInstance().finishStep("step_12");
    ASSERT_TRUE(NoobView::maskShown());
    rt::Clock::advanceMs(game::NoobNetLogic::SAVE_TIMEOUT_MS - 1);
    rt::Timer::fireDue();
    EXPECT_TRUE(NoobView::maskShown());
    rt::Clock::advanceMs(1);
    rt::Timer::fireDue();
    EXPECT_FALSE(NoobView::maskShown());
    EXPECT_FALSE(game::NoobNetLogic::saving());
    EXPECT_EQ(NoobData::index, 12u);
    EXPECT_EQ(target.asked, 2);
}

}  // namespace
