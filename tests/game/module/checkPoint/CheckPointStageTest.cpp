// The stage detail: what it shows of a stage, and the two ways it starts a
// checkpoint march (the troop chooser, the sweep) with their checks.
#include <gtest/gtest.h>

#include "CheckPointFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/others/TitleRed.h"
#include "game/module/checkPoint/view/CheckpointAlertRender.h"
#include "game/module/checkPoint/view/ChooseMilitaryAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointPropAddListItem.h"
#include "game/module/checkPoint/view/MapCheckPointSweepAlertRender.h"

namespace checkpointtest {
namespace {

// Opens the stage detail on a made-up record and presses its two buttons, then looks at the
// dialogs left open, the messages shown and the march in CountryData::mMarch. Attack and sweep
// both prepare that march and open a second dialog, but attack closes the detail while sweep
// leaves it beneath. A refused press opens no second dialog. Where a stage's record changes, the
// tests close the detail and open it again, whereas energy is changed under an open detail and
// counts at the next press.
class CheckPointStageTest : public CheckPointFixture {
protected:
    // The object is the map building the stage belongs to. 77 is on the test map at 120, 400, and
    // the last test passes an id that is not there. The result is empty if the detail did not
    // open, so callers check it before use.
    std::shared_ptr<game::CheckpointAlertRender> openStage(uint32_t id, const std::string& object = "77") {
        engine::JAlert::showRender<game::CheckpointAlertRender>(
            engine::RenderParams{{"checkPointId", id}, {"mapBuildId", object}});
        frame();
        return dialog<game::CheckpointAlertRender>();
    }
};

TEST_F(CheckPointStageTest, ItShowsTheEnemyTheDropsAndTheBossFights) {
    stage(3008, 1, 0, 4);
    auto detail = openStage(3008);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->isBoss());
    EXPECT_EQ(detail->bossName()->text(), "Warlord");
    EXPECT_EQ(detail->description()->text(), "checkPoint.checkPointInfo \nWarlord");
    EXPECT_TRUE(detail->fightText()->visible());
    // The text key is followed by the fights made and the boss's limit. The 4 comes from the last
    // argument of stage() above.
    EXPECT_EQ(detail->fightText()->text(), "sweep.canWar4/5");
    // The button only needs a passed boss with a fight left. That one fight is too few for a sweep
    // is found out when it is pressed, as the boss limit test shows.
    EXPECT_TRUE(detail->sweepButton()->enabled());
    EXPECT_EQ(detail->armyList()->datas().size(), 2u);
    ASSERT_EQ(detail->propList()->datas().size(), 2u);
    auto bonus =
        std::dynamic_pointer_cast<game::MapCheckPointPropAddListItem>(detail->propList()->getItemByIndex(1));
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->valueField()->text(), "+10%");
    // Five drops: three cells; the third's item has no name text here.
    EXPECT_EQ(detail->dropNames()[0]->text(), "Stone");
    EXPECT_EQ(detail->dropNames()[1]->text(), "Wood");
    EXPECT_EQ(detail->dropCells().size(), 3u);
}

TEST_F(CheckPointStageTest, AnOrdinaryStageHidesTheCounterAndSweepsOncePassed) {
    auto detail = openStage(2005);
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->fightText()->visible());
    EXPECT_FALSE(detail->sweepButton()->enabled());
    EXPECT_EQ(detail->propList()->datas().size(), 0u) << "a bonus field of 0 lists nothing";
    engine::JAlert::closeAll();
    // Nine fights are more than the five a boss allows, which shows that an ordinary stage has no
    // such limit.
    stage(2005, 1, 0, 9);
    detail = openStage(2005);
    EXPECT_TRUE(detail->sweepButton()->enabled()) << "whatever the fights";
}

TEST_F(CheckPointStageTest, AttackPreparesTheCheckpointMarchAndOpensTheChooser) {
    auto detail = openStage(2005);
    ASSERT_TRUE(detail);
    detail->onAttack();
    const auto& march = game::CountryData::getInstance().mMarch;
    ASSERT_TRUE(march);
    EXPECT_EQ(march->marchType, 9u);
    EXPECT_EQ(march->param, 2005u);
    // The target is the place of map object 77, not something taken from the stage's row.
    EXPECT_EQ(march->pos, (rt::Point{120, 400}));
    EXPECT_EQ(march->data, 0u);
    EXPECT_FALSE(march->data2);
    EXPECT_EQ(march->data3, 0u);
    EXPECT_TRUE(dialog<game::ChooseMilitaryAlertRender>());
    EXPECT_FALSE(dialog<game::CheckpointAlertRender>()) << "the detail closes";
}

TEST_F(CheckPointStageTest, TheBossLimitStopsTheAttackAndTheSweep) {
    stage(3008, 1, 0, 5);
    auto detail = openStage(3008);
    EXPECT_FALSE(detail->sweepButton()->enabled());
    detail->onAttack();
    EXPECT_EQ(plainText(), "sweep.tipDes");
    EXPECT_FALSE(dialog<game::ChooseMilitaryAlertRender>());
    // The limit is checked before the march is prepared, so a refused attack leaves nothing
    // pending.
    EXPECT_FALSE(game::CountryData::getInstance().mMarch);
    engine::JAlert::closeAll();

    // One fight left: a toast, no sweep.
    stage(3008, 1, 0, 4);
    detail = openStage(3008);
    detail->onSweep();
    // 5 - 4 leaves one fight, and a sweep needs at least two runs. This refusal is a passing
    // toast, while the spent limit above opens a message.
    EXPECT_EQ(toasts().back(), "sweep.hintCheckPoint");
    EXPECT_FALSE(dialog<game::MapCheckPointSweepAlertRender>());
    // A boss never fought may be attacked.
    engine::JAlert::closeAll();
    // Without any record the boss counts as having 0 fights and as not passed, which allows the
    // attack but not the sweep.
    game::CheckPointData::getInstance().dataDispose();
    detail = openStage(3008);
    EXPECT_EQ(detail->fightCount(), 0u);
    EXPECT_FALSE(detail->sweepButton()->enabled());
    detail->onAttack();
    EXPECT_TRUE(dialog<game::ChooseMilitaryAlertRender>());
}

TEST_F(CheckPointStageTest, ASweepNeedsTheEnergyOfTwoRuns) {
    // A run in chapter 2 now costs 8, so two runs need 16. An energy of 15 pays for one run only
    // and brings up the question, and 16 is just enough.
    chapter(kType, 2, "0", 8, 8);
    stage(2005, 1);
    energy(15);
    auto detail = openStage(2005);
    detail->onSweep();
    EXPECT_EQ(plainText(), "sweep.enegyWarn");
    EXPECT_FALSE(dialog<game::MapCheckPointSweepAlertRender>());
    press(engine::JAlert::CANNEL);
    EXPECT_TRUE(dialog<game::CheckpointAlertRender>()) << "cancel only closes the question";
    energy(16);
    // The same open detail is pressed again, so the energy is read at the press and not when the
    // dialog opened.
    detail->onSweep();
    EXPECT_TRUE(dialog<game::MapCheckPointSweepAlertRender>());
    EXPECT_TRUE(dialog<game::CheckpointAlertRender>()) << "the detail stays beneath";
    ASSERT_TRUE(game::CountryData::getInstance().mMarch);
    EXPECT_EQ(game::CountryData::getInstance().mMarch->param, 2005u);
}

TEST_F(CheckPointStageTest, AnObjectNoLongerOnTheMapLeavesTheFrame) {
    auto detail = openStage(2005, "404");
    ASSERT_TRUE(detail);
    // The detail still opens, but with the title key in place of the boss's name. An attack from
    // it does nothing, as there is no place to march to.
    EXPECT_EQ(detail->bossName()->text(), "checkPoint.chooseGeneral");
    detail->onAttack();
    EXPECT_FALSE(dialog<game::ChooseMilitaryAlertRender>());
    EXPECT_FALSE(game::CountryData::getInstance().mMarch);
}

}  // namespace
}  // namespace checkpointtest
