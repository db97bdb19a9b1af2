// The small actions 5008: hero, alliance, altar, award and station values.

#include <gtest/gtest.h>

#include "PlayerStateFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/STextField.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/module/freeMoney/view/FreeMoneyComplete.h"
#include "game/module/hero/view/HeroUPLevelAlertRender.h"
#include "game/platform/Platform.h"
#include "game/platform/PlatformManager.h"
#include "runtime/assetpack/PackButton.h"

namespace {

using namespace playerstatetest;

// Each test hands a built 5008 frame to receive() and then reads what it left behind: the shared
// player record, the static and singleton game state, the recorded notifications, the toasts and
// the log.
class SmallActionTest : public PlayerStateFixture {
protected:
    // The 0 is the frame's result code, meaning accepted. A refused action needs
    // PeerFrames::smallAction called directly with another code.
    static Bytes small(uint16_t action, std::vector<uint32_t> params) {
        return PeerFrames::smallAction(action, 0, params);
    }
    // Returns null both when the number of open pop-overs is not exactly one and when the single
    // one has another render type. The pointer is borrowed from the open pop-over, so use it only
    // while that stays open.
    const game::HeroUPLevelAlertRender* levelUpPopOver() const {
        const auto& open = game::Suspend::openSuspends();
        if (open.size() != 1) return nullptr;
        return dynamic_cast<const game::HeroUPLevelAlertRender*>(open.front()->itemRender().get());
    }
};

TEST_F(SmallActionTest, AHeroLevelUpOpensItsPopOverBeforeTheHeroTakesTheNewValues) {
    player->hero.lev = 10;
    player->hero.commonSkillPoint = 1;
    player->hero.monsterSkillPoint = 4;
    // The values are level, current experience, experience for the next level, common skill points
    // and monster skill points.
    receive(small(5, {11, 30, 500, 3, 4}));

    const auto* popOver = levelUpPopOver();
    ASSERT_NE(popOver, nullptr);
    EXPECT_EQ(popOver->oldLev(), 10u);
    EXPECT_EQ(popOver->newLev(), 11u);
    // The pop-over shows gains, not totals: 3 received minus 1 held gives 2, and 4 minus 4 gives
    // 0. Had the hero been overwritten first, both gains would be 0 and the old level would read
    // 11.
    EXPECT_EQ(popOver->commonSkillPointAdd(), 2);
    EXPECT_EQ(popOver->monsterSkillPointAdd(), 0);
    EXPECT_EQ(popOver->renderWidth(), 1036);
    EXPECT_EQ(popOver->renderHeight(), 700);
    EXPECT_EQ(notified.calls, (std::vector<std::string>{"IHeroLevExp", "IHeroLev"}));
    // The experience listeners run while the record still holds level 10, so a listener can
    // compare the old level with the 11 in its parameters.
    EXPECT_EQ(observer.storedLevelAtExp, 10u);
    EXPECT_EQ(observer.expParams, (std::vector<uint32_t>{11, 30, 500, 3, 4}));
    EXPECT_EQ(observer.levels, std::vector<uint32_t>{11});
    const game::HeroVo& hero = player->hero;
    EXPECT_EQ(hero.lev, 11u);
    EXPECT_EQ(hero.curLevExp, 30u);
    EXPECT_EQ(hero.nextLevExp, 500u);
    EXPECT_EQ(hero.commonSkillPoint, 3u);
    EXPECT_EQ(hero.monsterSkillPoint, 4u);
}

TEST_F(SmallActionTest, HeroValuesAtTheSameLevelAreStoredWithoutAPopOver) {
    player->hero.lev = 10;
    receive(small(5, {10, 70, 500, 1, 0}));
    EXPECT_TRUE(game::Suspend::openSuspends().empty());
    EXPECT_EQ(player->hero.curLevExp, 70u);
    // Both notifications go out even without a rise, so listeners can't take IHeroLev as proof of
    // a new level.
    EXPECT_EQ(notified.calls, (std::vector<std::string>{"IHeroLevExp", "IHeroLev"}));
}

// The channel's level-up report reads the level it reports from the player record.
TEST_F(SmallActionTest, OnlyARiseReportsALevelUpToTheChannelWithTheNewLevel) {
    struct Reporting : game::Platform {
        std::vector<uint32_t> reported;
        // Reads the level at the moment of the call, so the recorded 11 also proves that the hero
        // is stored before the channel is told.
        void setStepRoleData() override { reported.push_back(game::CityData::player->hero.lev); }
    };
    auto channel = std::make_shared<Reporting>();
    game::PlatformManager::resetForTests(channel);
    player->hero.lev = 10;
    // The three frames go from 10 to 10, 10 to 11 and 11 to 11. Only the middle one is a rise,
    // hence a single entry.
    receive(small(5, {10, 70, 500, 1, 0}));
    receive(small(5, {11, 30, 500, 3, 4}));
    receive(small(5, {11, 40, 500, 3, 4}));
    EXPECT_EQ(channel->reported, std::vector<uint32_t>{11});
    // The manager is shared by the whole process, so the local channel must not stay installed for
    // later tests.
    game::PlatformManager::resetForTests();
}

TEST_F(SmallActionTest, ALevelUpBeforeThePopOverLayerExistsStillStoresTheHero) {
    game::Suspend::resetForTests();
    // The hero starts at level 0, so 2 counts as a rise and the pop-over is attempted. Its failure
    // is logged and must not stop the values from being stored.
    receive(small(5, {2, 0, 100, 1, 0}));
    EXPECT_TRUE(log.contains("[ERROR] hero level-up pop-over not shown"));
    EXPECT_EQ(player->hero.lev, 2u);
}

TEST_F(SmallActionTest, PlayerValuesByAction) {
    struct Case {
        const char* name;
        uint16_t action;
        std::vector<uint32_t> params;
        std::function<void(const game::PlayerVo&)> check;
        // Compared as a whole list, so order matters and an unexpected extra notification fails
        // the case.
        std::vector<std::string> calls;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"hero power",
         6,
         {40, 100, 360},
         [](const game::PlayerVo& p) {
             EXPECT_EQ(p.hero.curPower, 40u);
             EXPECT_EQ(p.hero.totalPower, 100u);
             EXPECT_EQ(p.hero.recoverSpeed, 360u);
         },
         {"IHeroPower"},
         {}},
        {"city moved",
         7,
         {0xFFFFFFFB, 300, 4},
         [](const game::PlayerVo& p) {
             // The position is signed but travels as an unsigned word: 0xFFFFFFFB is 2^32 - 5,
             // which reads back as -5.
             EXPECT_EQ(p.sPosX, -5);
             EXPECT_EQ(p.sPosY, 300);
             EXPECT_EQ(p.serverGroup, 4u);
         },
         {},
         {}},
        {"alliance joined",
         8,
         {12, 3},
         [](const game::PlayerVo& p) {
             EXPECT_EQ(p.allianceId, 12u);
             EXPECT_EQ(p.sRank, 3);
         },
         {"IAllianceSmallAction"},
         {"You joined an alliance"}},
        {"alliance left",
         8,
         {0, 0},
         [](const game::PlayerVo& p) { EXPECT_EQ(p.allianceId, 0u); },
         {"IAllianceHelp0", "IAllianceSmallAction"},
         {}},
        {"alliance honour",
         9,
         {880},
         [](const game::PlayerVo& p) { EXPECT_EQ(p.allianceTotalHonor, 880); },
         {"IAllianceHonor"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notified.calls.clear();
        game::HintView::resetForTests();
        // Starting from alliance 5 makes id 12 a real change and id 0 a real departure. Without
        // it, the leaving case would depend on what the case before left behind.
        player->allianceId = 5;
        receive(small(c.action, c.params));
        c.check(*player);
        EXPECT_EQ(notified.calls, c.calls);
        EXPECT_EQ(toasts(), c.toasts);
    }
    // The log is not cleared in the loop, so this one check covers all the cases.
    EXPECT_FALSE(log.contains("[ERROR]"));
}

TEST_F(SmallActionTest, TheJoinAwardAndTheAltarTimesAreKept) {
    receive(small(10, {102, 0, 0, 500}));
    EXPECT_EQ(game::freeLogic::getInstance().name(), "Coins");
    EXPECT_EQ(game::freeLogic::getInstance().num, 500u);

    // Only three values are sent. The two private times are absent and read as 0, while the
    // observer still receives just the three.
    receive(small(13, {1000, 2000, 35}));
    const auto& altar = game::AltarLogic::getInstance();
    EXPECT_EQ(altar.startTime(), 1000u);
    EXPECT_EQ(altar.endTime(), 2000u);
    EXPECT_EQ(altar.heroLev(), 35u);
    EXPECT_EQ(altar.priStartTime(), 0u);
    EXPECT_EQ(altar.priEndTime(), 0u);
    EXPECT_EQ(observer.altarValues, (std::vector<uint32_t>{1000, 2000, 35}));
    // The list was not cleared after the award frame, so this also shows that action 10 notifies
    // nobody.
    EXPECT_EQ(notified.calls, std::vector<std::string>{"IAltar"});
}

TEST_F(SmallActionTest, TheTakenAwardOpensItsDialogWithOneClosingButton) {
    if (!openDialogLayer()) GTEST_SKIP() << "no sample app folder";
    receive(small(11, {}));
    auto dialog = engine::JAlert::getAlertById(game::FreeMoneyComplete::RENDER_ID);
    ASSERT_TRUE(dialog);
    auto* render = dynamic_cast<game::FreeMoneyComplete*>(dialog->itemRender().get());
    ASSERT_NE(render, nullptr);
    EXPECT_GE(render->renderHeight(), 400);  // the layout grows it by its margins
    EXPECT_EQ(render->title()->text(), "Award");
    EXPECT_EQ(render->content()->text(), "Taken");
    ASSERT_EQ(render->btns().size(), 1u);
    // Passes when there is no close button at all as well as when it is hidden.
    EXPECT_FALSE(render->closeBtn() && render->closeBtn()->visible());
    // Dispatching the event directly stands in for a tap. The dialog closes in response, so render
    // must not be used after this line.
    render->btns().front()->dispatchEventWith(rt::PackButton::TRIGGERED);
    EXPECT_FALSE(engine::JAlert::getAlertById(game::FreeMoneyComplete::RENDER_ID));
}

TEST_F(SmallActionTest, TheStationStateByAction) {
    struct Case {
        uint16_t action;
        std::vector<uint32_t> params;
        uint32_t state, endTime, startTime;
        size_t notified;
    };
    // Actions 15 and 18 carry state, end time and start time. Action 16 carries only the two times
    // and sets state 1 itself. The state persists between cases, so the zeros of action 18 must
    // overwrite 9500 and 8500.
    const Case cases[] = {
        {15, {2, 9000, 8000}, 2, 9000, 8000, 0},  // the query's answer is only kept
        {16, {9500, 8500}, 1, 9500, 8500, 1},
        {18, {0, 0, 0}, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        notified.calls.clear();
        receive(small(c.action, c.params));
        EXPECT_EQ(game::StationData::state, c.state);
        EXPECT_EQ(game::StationData::endTime, c.endTime);
        EXPECT_EQ(game::StationData::startTime, c.startTime);
        EXPECT_EQ(notified.count("IStation"), c.notified);
    }
}

TEST_F(SmallActionTest, AccountStateOfTheSmallActionsIsClearedAtLogout) {
    receive(small(16, {9500, 8500}));
    receive(small(10, {102, 0, 0, 500}));
    // All five values are sent so that the private times are filled too; otherwise the zero
    // checked after logout would prove nothing.
    receive(small(13, {1000, 2000, 35, 3000, 4000}));
    // Logout is played by calling dataDispose on the registered listeners.
    game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
    EXPECT_EQ(game::StationData::state, 0u);
    EXPECT_EQ(game::StationData::endTime, 0u);
    EXPECT_EQ(game::freeLogic::getInstance().num, 0u);
    EXPECT_EQ(game::freeLogic::getInstance().name(), "");
    EXPECT_EQ(game::AltarLogic::getInstance().priEndTime(), 0u);
}

TEST_F(SmallActionTest, AnActionWithFewerValuesThanItReadsIsRefusedWhole) {
    // Each count is one short of what the action reads: action 5 needs five values and gets 4,
    // action 9 needs one and gets none. Action 13 is left out because it accepts missing values.
    const std::pair<uint16_t, size_t> cases[] = {{5, 4},  {6, 2},  {7, 2},  {8, 1}, {9, 0},
                                                 {10, 3}, {15, 2}, {16, 1}, {18, 2}};
    for (auto [action, count] : cases) {
        SCOPED_TRACE(action);
        log.clear();
        // The filler is 7 rather than 0 so that a partial store would show: action 5 would leave
        // the hero at level 7.
        receive(small(action, std::vector<uint32_t>(count, 7)));
        EXPECT_TRUE(log.contains("[ERROR] frame 5008 dropped: action " + std::to_string(action)));
    }
    EXPECT_TRUE(notified.calls.empty());
    EXPECT_EQ(player->hero.lev, 0u);
    EXPECT_EQ(game::StationData::state, 0u);
    EXPECT_TRUE(game::Suspend::openSuspends().empty());
}

TEST_F(SmallActionTest, ActionsWithoutAnEffectAreReadAndDropped) {
    // Five values are as many as the longest action reads, so a short frame can't be the reason
    // nothing happens.
    for (uint16_t action : {1, 2, 3, 4, 17, 99}) receive(small(action, {1, 2, 3, 4, 5}));
    // The altar takes what comes: no values are five zeros.
    receive(small(13, {}));
    EXPECT_EQ(notified.calls, std::vector<std::string>{"IAltar"});
    EXPECT_FALSE(log.contains("[ERROR]"));
}

TEST_F(SmallActionTest, ARefusedResultShowsItsErrorAndReadsNoFurther) {
    // Action 16 needs two values and gets none, yet no dropped-frame error follows, because a
    // non-zero result ends the reading before the values are looked at.
    receive(PeerFrames::smallAction(16, 3, {}));
    EXPECT_EQ(game::ErrorAlert::text(), "No small action");
    EXPECT_EQ(game::StationData::state, 0u);
    EXPECT_FALSE(log.contains("[ERROR] frame 5008 dropped"));
}

TEST_F(SmallActionTest, AValueBeforeThePlayerRecordIsRefused) {
    game::CityData::player.reset();
    // Three values are enough for action 6, so the refusal comes from the absent player record and
    // not from the frame's length.
    receive(small(6, {1, 2, 3}));
    EXPECT_TRUE(log.contains("[ERROR] small action 5008 action 6 before the player record"));
    EXPECT_TRUE(notified.calls.empty());
}

}  // namespace
