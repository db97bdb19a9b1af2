// The tutorial's record 5007 (10001) and the messages that move the tutorial on.

#include <gtest/gtest.h>

#include "PlayerStateFixture.h"
#include "game/data/CountryData.h"
#include "game/module/academy/net/TechInfo.h"
#include "game/module/hero/view/HeroUPLevelAlertRender.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/module/pay/view/HotBuyAlertRender.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace {

using namespace playerstatetest;
using game::NoobData;

constexpr uint32_t kNoobRecord = 10001;

class TutorialTest : public PlayerStateFixture {
protected:
    static Bytes record(std::vector<int32_t> values, uint32_t id = kNoobRecord, uint32_t endFlag = 1) {
        return PeerFrames::userTmpData(2, 0, id, endFlag, values);
    }
};

TEST_F(TutorialTest, TheStoredStepResumesAtTheStartOfItsSequence) {
    struct Case {
        uint32_t stored, index, overIndex;
    };
    const Case cases[] = {
        {0, 0, 0},     {1, 2, 0},       {2, 3, 0},       {3, 3, 0},     {4, 3, 0},
        {7, 8, 0},     {9, 8, 0},       {12, 13, 0},     {16, 13, 0},   {17, 18, 0},
        {20, 20, 0},   {21, 20, 0},     {101, 100, 0},   {103, 100, 0}, {104, 105, 0},
        {499, 500, 0}, {500, 500, 512}, {509, 500, 512}, {510, 511, 0}, {998, 999, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        NoobData::resetForTests();
        EXPECT_EQ(NoobData::operation(c.stored), c.index);
        EXPECT_EQ(NoobData::overIndex, c.overIndex);
        // Later calls are the stored value plus 1.
        EXPECT_EQ(NoobData::operation(c.stored), c.stored + 1);
    }
}

TEST_F(TutorialTest, TheRecordSetsTheStepAndTheCompletionFlags) {
    receive(record({12, 1, 0, 1, 0, 1, 2, 5}));
    EXPECT_EQ(NoobData::index, 13u);
    EXPECT_TRUE(NoobData::aramyCmpl);
    EXPECT_FALSE(NoobData::techCmpl);
    EXPECT_TRUE(NoobData::outCmpl);
    EXPECT_FALSE(NoobData::actiCmpl);
    EXPECT_TRUE(NoobData::resCmpl);
    EXPECT_FALSE(NoobData::motCmpl);  // 2 is not "done"
    EXPECT_TRUE(NoobData::fogCmpl);
    EXPECT_FALSE(NoobData::okuCmpl);
    EXPECT_TRUE(NoobData::rclCmpl);
    EXPECT_EQ(player->userTmpData[kNoobRecord], (std::vector<int32_t>{12, 1, 0, 1, 0, 1, 2, 5}));
    // The first step shown tells the game root once.
    EXPECT_EQ(eventCount(game::EventType::SHOW_INIT_NOOB_VIEW), 1u);
    EXPECT_EQ(notified.calls, std::vector<std::string>{"IUserTmpData"});
}

TEST_F(TutorialTest, ASavedStepMasksTheTutorialsInputUntilTheRecordComesBack) {
    game::NoobNetLogic::setNoobStep(5);  // no tutorial layer yet: nothing to mask
    EXPECT_FALSE(game::NoobView::maskShown());

    auto noobLayer = std::make_shared<rt::Sprite>();
    game::NoobView::initLay(noobLayer);
    NoobData::index = 12;
    game::NoobManager::getInstance().finishStep("step_12");
    ASSERT_TRUE(game::NoobView::maskShown());
    // The mask covers the stage and takes the touches meant for the tutorial's views.
    EXPECT_NE(noobLayer->hitTest({1135, 639}), nullptr);
    game::NoobNetLogic::setNoobStep(15);  // a second save keeps the one mask
    EXPECT_EQ(noobLayer->numChildren(), 1);

    receive(record({1000}));  // the tutorial is over: nothing else goes up
    EXPECT_FALSE(game::NoobView::maskShown());
    EXPECT_EQ(noobLayer->numChildren(), 0);
}

// What the first record of a login reveals: the opening (step 0) only clears
// the loading scene; any other step, one past the last included, shows the
// city once; a step with nothing to show, or past the last, ends the tutorial.
TEST_F(TutorialTest, TheFirstStepShownRevealsTheCityOnce) {
    struct Case {
        int32_t stored;
        size_t reveals;
        bool inNoob;
    };
    const Case cases[] = {{0, 0, true}, {12, 1, true}, {998, 1, false}, {1000, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        NoobData::resetForTests();
        const size_t revealsBefore = eventCount(game::EventType::SHOW_INIT_NOOB_VIEW);
        const size_t presentedBefore = eventCount(game::EventType::BE_IN_NOOB);
        receive(record({c.stored}));
        game::NoobManager::getInstance().showStep();  // the same step again reveals nothing more
        EXPECT_EQ(eventCount(game::EventType::SHOW_INIT_NOOB_VIEW) - revealsBefore, c.reveals);
        EXPECT_EQ(eventCount(game::EventType::BE_IN_NOOB) - presentedBefore, 2u);
        EXPECT_EQ(NoobData::initUIed, c.reveals == 1);
        EXPECT_EQ(NoobData::isInNoob, c.inNoob);
    }
}

TEST_F(TutorialTest, MissingValuesCountAsZero) {
    NoobData::techCmpl = NoobData::rclCmpl = true;
    receive(record({}));
    EXPECT_EQ(NoobData::index, 0u);
    EXPECT_FALSE(NoobData::techCmpl);
    EXPECT_FALSE(NoobData::rclCmpl);
    EXPECT_EQ(eventCount(game::EventType::SHOW_INIT_NOOB_VIEW), 0u);  // step 0 is the first-run screen
}

TEST_F(TutorialTest, OnlyARecordNamedInTheHeaderIsTheTutorials) {
    NoobData::index = 40;
    receive(record({static_cast<int32_t>(kNoobRecord), 12, 1}, 0));
    EXPECT_EQ(player->userTmpData[kNoobRecord], (std::vector<int32_t>{12, 1}));
    EXPECT_EQ(NoobData::index, 40u);
    receive(record({12}, 7, 0));
    EXPECT_EQ(player->userTmpData[7], std::vector<int32_t>{12});
    EXPECT_EQ(NoobData::index, 40u);
    EXPECT_EQ(notified.count("IUserTmpData"), 1u);  // the second had no end flag
}

TEST_F(TutorialTest, TheHotOfferIsConsideredOncePerProcessWhenTheTutorialIsOver) {
    struct Case {
        const char* name;
        int32_t stored;
        std::optional<uint32_t> day7State;
        bool charge;
        bool shown;
    };
    const Case cases[] = {
        {"tutorial running", 12, 1, true, false},
        {"no seventh day yet", 998, std::nullopt, true, false},
        {"seventh day waiting to be claimed", 998, 2, true, false},
        {"recharge switched off", 998, 1, false, false},
        {"all met", 998, 3, true, true},
    };
    if (!openDialogLayer()) GTEST_SKIP() << "no sample app folder";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::JAlert::closeAll();
        game::DayLoginLogic::isChargeShowed = false;
        NoobData::resetForTests();
        auto& day = game::DayLoginData::getInstance().dayData7;
        day.reset();
        if (c.day7State) day = std::make_shared<game::DataLoginVo>(game::DataLoginVo{1, *c.day7State, 7});
        game::PusherConfig::CLIENT_CHARGE = c.charge;
        receive(record({c.stored}));
        EXPECT_EQ(engine::JAlert::getAlertById(game::HotBuyAlertRender::RENDER_ID) != nullptr, c.shown);
        EXPECT_TRUE(game::DayLoginLogic::isChargeShowed);
        // Considered once: a second record shows nothing more.
        engine::JAlert::closeAll();
        receive(record({c.stored}));
        EXPECT_EQ(engine::JAlert::getAlertById(game::HotBuyAlertRender::RENDER_ID), nullptr);
    }
}

TEST_F(TutorialTest, TheFirstBattleMovesTheWaitingTutorialOn) {
    struct Case {
        const char* name;
        uint32_t overIndex;
        bool countrying;
        uint32_t index;
        size_t toCountry;
    };
    const Case cases[] = {
        {"waiting, in the city", NoobData::FIRST_BATTLE, false, 512, 1},
        {"waiting, on the country map", NoobData::FIRST_BATTLE, true, 512, 0},
        {"not waiting", 0, false, 300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        NoobData::index = 300;
        NoobData::overIndex = c.overIndex;
        game::CountryData::getInstance().countrying = c.countrying;
        game::Suspend::showRender([] { return std::make_shared<game::HeroUPLevelAlertRender>(); });
        receive(PeerFrames::userAttrExt(14, 0, {0, 0, 1}));
        EXPECT_EQ(NoobData::overIndex, 0u);
        // Step 511 is finished at once: the tutorial stands at the next step.
        EXPECT_EQ(NoobData::index, c.index);
        EXPECT_EQ(eventCount(game::EventType::CHANGE_SCREEN_2_COUNTRY), c.toCountry);
        EXPECT_EQ(game::Suspend::openSuspends().empty(), c.overIndex != 0);
        game::Suspend::closeAll();
    }
}

TEST_F(TutorialTest, TheNearestCheckpointBecomesTheTutorialsTarget) {
    NoobData::index = 100;
    receive(PeerFrames::smallAction(14, 0, {7}));
    EXPECT_FALSE(NoobData::buildPos);
    receive(PeerFrames::smallAction(14, 0, {40, 60}));
    ASSERT_TRUE(NoobData::buildPos);
    EXPECT_EQ(NoobData::buildPos->x, 40);
    EXPECT_EQ(NoobData::buildPos->y, 60);
    EXPECT_EQ(eventCount(game::CountryMapLogic::NOOB_START_PASS_MAP_BUILD), 0u);
    NoobData::index = 503;
    receive(PeerFrames::smallAction(14, 0, {41, 61}));
    EXPECT_EQ(NoobData::buildPos->x, 41);
    EXPECT_EQ(eventCount(game::CountryMapLogic::NOOB_START_PASS_MAP_BUILD), 1u);
}

// The features above the tutorial move it on from their own replies: each
// reply finishes its step only while the tutorial stands at that step (the
// research one at whatever step it stands, for the first research only).
TEST_F(TutorialTest, TheFeaturesRepliesFinishTheirSteps) {
    using nettest::WireBytes;
    // A whole frame: its length (counting itself), then the id and the body.
    auto frame = [](uint32_t protocol, const Bytes& body) {
        Bytes bytes = WireBytes().u16(uint32_t(body.size() + 4));
        const Bytes rest = nettest::serverFrame(protocol, body);
        bytes.insert(bytes.end(), rest.begin(), rest.end());
        return bytes;
    };
    // 5093 action 2: one research entry (id, level, status).
    auto research = [&](uint32_t id, uint32_t level, uint32_t status) {
        return frame(5093, nettest::replyOf(2, 0, game::TechInfoReceiveVo{{{id, level, status}}}));
    };
    // 5012 action 2, no tasks.
    const Bytes award =
        frame(5012, WireBytes().u16(2).u16(0).u32(0).u32(0).u32(0).u32(0).u64(0, 0).u32(0).u32(0));
    struct Case {
        const char* name;
        uint32_t step;
        Bytes reply;
        bool finished;
    };
    const Case cases[] = {
        {"the first research's first level done", 205, research(10, 1, 0), true},
        {"the first research still running", 205, research(10, 1, 1), false},
        {"another research done", 205, research(11, 1, 0), false},
        {"an item used at its step", 17, PeerFrames::itemInfo(7, 0), true},
        {"an item used at another step", 18, PeerFrames::itemInfo(7, 0), false},
        {"a task's award at its step", 22, award, true},
        {"a task's award at another step", 21, award, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::NoobNetLogic::reset();
        NoobData::index = c.step;
        receive(c.reply);
        EXPECT_EQ(NoobData::index != c.step || game::NoobNetLogic::saving(), c.finished);
    }
}

// The special cases the tutorial leaves to the features above it: the
// sign-in step, with nothing to claim, finishes at once; the step of the way
// to the first checkpoint moves the map to the checkpoint the server named.
TEST_F(TutorialTest, TheSpecialCasesReachTheSignInAndTheMap) {
    receive(PeerFrames::smallAction(14, 0, {40, 60}));  // the checkpoint, while at another step
    ASSERT_EQ(eventCount(game::CountryMapLogic::NOOB_START_PASS_MAP_BUILD), 0u);

    NoobData::index = 28;
    game::NoobManager::getInstance().showStep();
    EXPECT_TRUE(NoobData::index != 28 || game::NoobNetLogic::saving());

    game::NoobNetLogic::reset();
    NoobData::index = 503;
    game::NoobManager::getInstance().showStep();
    EXPECT_EQ(eventCount(game::CountryMapLogic::NOOB_START_PASS_MAP_BUILD), 1u);
}

TEST_F(TutorialTest, LogoutForgetsTheTutorialProgress) {
    receive(record({12, 1, 1, 1, 1, 1, 1, 7}));
    receive(PeerFrames::smallAction(14, 0, {40, 60}));
    game::NoobView::initLay(std::make_shared<rt::Sprite>());
    game::NoobNetLogic::setNoobStep(14);  // its answer never comes
    game::NoobManager::getInstance().clearHide();
    EXPECT_FALSE(game::NoobView::maskShown());
    EXPECT_EQ(NoobData::index, 1u);
    EXPECT_FALSE(NoobData::aramyCmpl);
    EXPECT_FALSE(NoobData::rclCmpl);
    EXPECT_FALSE(NoobData::buildPos);
}

}  // namespace
