// The treatment plan and the hospital panel over the sample UI pack: choose
// all against the stock, the per-row pop-up, treat and treat now, the
// running treatment under its cover, its end and its cancel, a refused cure,
// the split of troops and traps, and the panel pictures.

#include <gtest/gtest.h>

#include <algorithm>

#include "../support/ArmyPanelFixture.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JSlider.h"
#include "engine/display/RenderParams.h"
#include "game/common/HospitalLogic.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/vo/CureRepairInfoVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/barback/view/BarbackSummonAttPage.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/hospital/TreatmentTexts.h"
#include "game/module/hospital/interfaces/ICureRepairError.h"
#include "game/module/hospital/logic/TreatmentPlan.h"
#include "game/module/hospital/view/HospitalCuringPage.h"
#include "game/module/hospital/view/HospitalFeeBlock.h"
#include "game/module/hospital/view/HospitalMediator.h"
#include "game/module/hospital/view/HospitalPage.h"
#include "game/module/hospital/view/HospitalSkin.h"
#include "game/module/hospital/view/HospitalSummonPage.h"
#include "runtime/display/Stage.h"

namespace {

using game::HospitalLogic;

// A test sets up the wounded and the stock, opens the panel through the city as a player would,
// taps its buttons and reads the result from the skin. Requests are read as raw frames from a
// loopback server, and replies are played by calling the observers directly.
class HospitalPanelTest : public armypanel::ArmyPanelFixture {
protected:
    std::string languageXml() const override { return hospitaltest::withTreatmentTexts(languageOfKeys()); }
    void SetUp() override {
        ArmyPanelFixture::SetUp();
        // A skip in the base class leaves only its own SetUp, so it has to be asked for here
        // before anything is built on what the base prepares.
        if (IsSkipped()) return;
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        game::HospitalMediator::registerPanel();
        HospitalLogic::getInstance().resetForTests();
        record(9, 9, 2, 1009);
        // The hospital stands at level 2, and this effect gives it its capacity of 300, the second
        // number on the capacity bar.
        levelRow(9, 2).effecttype1 = 2306;
        levelRow(9, 2).effectvalue1 = 300;
        // Two troop kinds costing 1 food a unit, 10 s each; a trap kind.
        army(1, 1, 1, 10);
        army(2, 1, 1, 10);
        army(3, 4, 1, 10);
        auto& player = *game::CityData::player;
        // With the other resources at zero and the treatment costing food alone, food is the one
        // limit in these tests.
        player.stone = player.wood = player.mineral = player.coins = 0;
        player.food = 100;
    }
    void army(uint32_t id, uint32_t original, uint32_t food, uint32_t seconds) {
        // The name is qualified because this method hides the base one; without it the
        // two-argument call would not compile.
        auto& row = ArmyPanelFixture::army(id, original);
        row.treatfood = food;
        row.treat_speed = seconds;
    }
    static void wounded(uint32_t id, int32_t held, uint32_t recovering = 0) { damaged(id, held, recovering); }
    // The panel is found only after a frame has run, so the wounded and the stock must be set
    // before this call.
    std::shared_ptr<game::HospitalMediator> open() {
        game::CityLogic::showBuildUi(9, 9);
        frame();
        return openPanel<game::HospitalMediator>();
    }
    static game::HospitalSkin& view(const std::shared_ptr<game::HospitalMediator>& panel) {
        return *panel->hospitalView();
    }
    // Sub-type 17 marks the job as a treatment; the running-treatment test turns another job into
    // 18 to show that the hospital ignores it. The totals are in seconds.
    static std::shared_ptr<game::TimeQueueVo> recovery(int64_t total, int64_t left) {
        auto vo = job(77, total, left, 7);
        vo->subType = 17;
        vo->data1 = 160;
        return vo;
    }
};

// Of 160 wounded, 100 food pays for 100 units: the first row takes its 80, the second gets the
// remaining 20 and still shows 60. At 10 seconds a unit that makes 1000 seconds, or 00:16:40.
TEST_F(HospitalPanelTest, ChooseAllTakesEarlierRowsFirstAndAgainGivesTheSame) {
    wounded(1, 80);
    wounded(2, 80);
    auto panel = open();
    ASSERT_TRUE(panel);
    auto& skin = view(panel);
    EXPECT_EQ(skin.totalNum(), 160u);
    EXPECT_TRUE(skin.totalQueueBtn()->enabled());
    EXPECT_FALSE(skin.treatBtn()->enabled());
    EXPECT_EQ(skin.capacityBar()->text(), "160/300");
    // The second pass finds the remaining food at 0. It still gives 80 and 20, because choosing
    // all counts from the full stock again and not from what the first pass left.
    for (int pass = 0; pass < 2; ++pass) {
        tap(skin.totalQueueBtn());
        const auto& rows = skin.page()->plan().rows();
        EXPECT_EQ(rows[0].chosen, 80u);
        EXPECT_EQ(rows[1].chosen, 20u);
        EXPECT_EQ(skin.page()->list()[1]->countText()->text(), "60");
        EXPECT_EQ(skin.feeTexts()[3]->text(), "100");
        EXPECT_EQ(HospitalLogic::getInstance().remainFood(), 0);
        EXPECT_EQ(skin.timeText()->text(), "00:16:40");
    }
    EXPECT_TRUE(skin.totalQueueBtn()->enabled());  // 100 of 160
    EXPECT_TRUE(skin.treatBtn()->enabled());

    nettest::LoopbackGameConnection server;
    tap(skin.treatBtn());
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // 5091 action 2 with both rows: (1, 80, 0) and (2, 20, 0).
    const std::vector<uint8_t> expected = {1, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0,
                                           2, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0};
    // The rows start at byte 12, after a frame head of 4 bytes and a body head of 8 holding the
    // action, the result and the count. Two rows of three 32-bit numbers take 24 more.
    ASSERT_GE(frames[0].size(), 4u + 8u + expected.size());
    // The protocol number is sent low byte first: 5091 is 0x13E3, so E3 comes before 13.
    EXPECT_EQ(frames[0][2] | frames[0][3] << 8, 5091);
    EXPECT_EQ(frames[0][4], 2);
    EXPECT_EQ(std::vector<uint8_t>(frames[0].begin() + 12, frames[0].begin() + 12 + expected.size()),
              expected);
    // The button goes off as soon as the request is sent, without waiting for the reply, so a
    // second tap cannot send the plan twice.
    EXPECT_FALSE(skin.treatBtn()->enabled());
    EXPECT_EQ(skin.feeTexts()[3]->text(), "0");

    // A refusal brings the buttons back; the plan is kept.
    game::InterFaceManager::getInstance().update(&game::ICureRepairError::updateCureError);
    EXPECT_TRUE(skin.treatBtn()->enabled());
    EXPECT_EQ(skin.page()->plan().rows()[1].chosen, 20u);
}

TEST_F(HospitalPanelTest, NothingAffordableShowsTheDialogAndKeepsTreatOff) {
    wounded(1, 5);
    // Without food not one unit can be paid for, so choosing all leaves the plan empty and
    // explains itself in the dialog.
    game::CityData::player->food = 0;
    auto panel = open();
    tap(view(panel).totalQueueBtn());
    EXPECT_FALSE(view(panel).treatBtn()->enabled());
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialogTitle(), "alert.title.hint");
}

TEST_F(HospitalPanelTest, TheRowPopUpSettlesWithinTheRemainingStockAndRefreshesTheFees) {
    army(4, 1, 2, 10);
    wounded(4, 60);
    game::CityData::player->food = 90;
    auto panel = open();
    auto& skin = view(panel);
    skin.onTileTap(0);
    auto suspend = game::Suspend::getSuspendById("HospitalSummonPage");
    ASSERT_TRUE(suspend);
    auto page = std::dynamic_pointer_cast<game::HospitalSummonPage>(suspend->itemRender());
    ASSERT_TRUE(page);
    // At 2 food a unit, 90 food pays for 45 of the 60 wounded, and the pop-up opens on that
    // maximum.
    EXPECT_EQ(page->count(), 45u);
    EXPECT_EQ(page->stock()[3], 90);
    EXPECT_EQ(page->upkeepText()->text(), "barBackSkin.cost-90");
    // Thirty units cost 60 food, leave 30 and take 300 seconds. Nothing reaches the plan until the
    // button below is tapped.
    page->setCount(30);
    tap(page->upBtn);
    EXPECT_EQ(skin.page()->plan().rows()[0].chosen, 30u);
    EXPECT_EQ(skin.page()->list()[0]->redText()->text(), "30");
    EXPECT_EQ(skin.feeTexts()[3]->text(), "60");
    EXPECT_EQ(HospitalLogic::getInstance().remainFood(), 30);
    EXPECT_EQ(skin.timeText()->text(), "00:05:00");
    // Thirty wounded are still unchosen, so choosing all has something left to do.
    EXPECT_TRUE(skin.totalQueueBtn()->enabled());
}

TEST_F(HospitalPanelTest, TheInfoPopUpDisbandsTheChosenWoundedOrTrapsAndClosesEveryPopUp) {
    struct Case {
        uint32_t army;
        uint32_t action;  // 4 dismisses wounded troops, 7 destroys damaged traps
    };
    wounded(1, 12);
    wounded(3, 5);
    for (const Case& c : {Case{1, 4}, Case{3, 7}}) {
        SCOPED_TRACE(c.army);
        // The pop-up takes the number held from maxNum and not from the army record: it shows 12
        // for the trap kind too, although 5 are damaged.
        engine::RenderParams params{{"width", 600.0},
                                    {"height", 400.0},
                                    {"armyId", double(c.army)},
                                    {"maxNum", 12.0},
                                    {"isTreat", true}};
        game::Suspend::showRender<game::HospitalSummonPage>(params);
        auto summon = std::dynamic_pointer_cast<game::HospitalSummonPage>(
            game::Suspend::getSuspendById("HospitalSummonPage")->itemRender());
        ASSERT_TRUE(summon && summon->infoBtn);
        // The second pop-up opens from the first, so two are on show when the disband button is
        // tapped. The last check of the loop wants both gone.
        tap(summon->infoBtn);
        auto suspend = game::Suspend::getSuspendById("BarbackSummonAttPage");
        ASSERT_TRUE(suspend);
        auto info = std::dynamic_pointer_cast<game::BarbackSummonAttPage>(suspend->itemRender());
        ASSERT_TRUE(info);
        EXPECT_EQ(info->heldText()->text(), "barBackSkin.hurt12");
        EXPECT_EQ(info->count(), 0u);
        // With 0 chosen there is nothing to disband, so the button waits for a count.
        EXPECT_FALSE(info->disbandBtn->enabled());
        info->setCount(20);  // no more than held
        EXPECT_EQ(info->count(), 12u);
        info->setCount(7);
        EXPECT_EQ(info->valueText()->text(), "7");
        EXPECT_TRUE(info->disbandBtn->enabled());
        nettest::LoopbackGameConnection server;
        tap(info->disbandBtn);
        const auto frames = server.frames(1);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0][2] | frames[0][3] << 8, 5091);
        // action, result 0, count 1, then the type, 7 and 0 recovering.
        const std::vector<uint8_t> body = {
            uint8_t(c.action), 0, 0, 0, 1, 0, 0, 0, uint8_t(c.army), 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
        // The bytes are searched for anywhere in the frame, so the check does not depend on the
        // length of the frame head.
        EXPECT_NE(std::search(frames[0].begin(), frames[0].end(), body.begin(), body.end()), frames[0].end());
        EXPECT_FALSE(game::Suspend::hasOne());
    }
}

TEST_F(HospitalPanelTest, TheListHoldsARowOfTilesBesideOrAboveTheButtonsAtEveryAspect) {
    wounded(1, 10);
    for (const citypanel::Aspect& aspect : citypanel::kAspects) {
        SCOPED_TRACE(aspect.code);
        // The size is set before the panel opens, because its layout is worked out for the stage
        // it opens on.
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel);
        auto& skin = view(panel);
        const auto& page = *skin.page();
        ASSERT_FALSE(page.list().empty());
        // At least one whole tile must fit the visible part of the list, however flat the stage
        // is.
        EXPECT_GE(page.viewRect().height, page.list()[0]->height());
        // No button covers the list.
        const rt::Rectangle list{page.x(), page.y(), page.viewRect().width, page.viewRect().height};
        for (const auto& button : {skin.totalQueueBtn(), skin.immediatelyBtn(), skin.treatBtn()}) {
            // Two boxes are apart when one lies wholly to the right, below, to the left or above
            // the other. Edges that touch count as apart.
            const bool apart = button->x() >= list.x + list.width || button->y() >= list.y + list.height ||
                               button->x() + button->width() <= list.x ||
                               button->y() + button->height() <= list.y;
            EXPECT_TRUE(apart) << button->x() << "," << button->y();
            EXPECT_LE(button->y() + button->height(), double(skin.containerViewHeight()));
        }
        // The panel is closed at the end of each round, so the next one opens anew at the new
        // size.
        engine::PanelManager::instance().removeAllPanel();
    }
}

// The fee title's words stand clear of the fee cells, whether the title is over them or beside them.
TEST_F(HospitalPanelTest, AtEverySizeTheFeeTitleStandsClearOfTheFeeCells) {
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::string(aspect.code) + " " + std::to_string(int(aspect.width)));
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel);
        const auto& fees = *view(panel).feeBlock();
        ASSERT_TRUE(fees.title());
        // The words are measured by themselves, not the title's whole box, so its decoration may
        // reach further than the text does.
        const rt::Rectangle words = fees.title()->txt()->getBounds(nullptr);
        for (const auto& cell : fees.ttList()) {
            ASSERT_TRUE(cell);
            EXPECT_FALSE(words.intersects(cell->getBounds(nullptr)))
                << words.y << "-" << words.bottom() << " against " << cell->getBounds(nullptr).y;
        }
        engine::PanelManager::instance().removeAllPanel();
    }
}

// The treat-now button's price stands under its label's first line and inside the button, however short.
TEST_F(HospitalPanelTest, AtEverySizeTheTreatNowPriceStandsUnderItsLabel) {
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::string(aspect.code) + " " + std::to_string(int(aspect.width)));
        useAspect(aspect);
        auto panel = open();
        ASSERT_TRUE(panel);
        const engine::JButton& button = *view(panel).immediatelyBtn();
        const double height = button.buttonHeight();
        // Its label is two lines centred on the button (the name, then a blank for the price): the first
        // ends at the middle.
        const double firstLineBottom = height / 2;
        // The price is measured in the space of the button's content, so where the button stands
        // on the panel does not matter.
        const rt::Rectangle price = view(panel).goldText()->getBounds(button.content().get());
        // Half a pixel is allowed for rounding: in a button 60 high the price must lie between
        // 29.5 and 60.5.
        EXPECT_GE(price.y, firstLineBottom - 0.5);
        EXPECT_LE(price.bottom(), height + 0.5);
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(HospitalPanelTest, TreatNowSendsActionThreeAndResetsTimeAndGold) {
    wounded(1, 10);
    auto panel = open();
    auto& skin = view(panel);
    tap(skin.totalQueueBtn());
    // The offer comes after the choice, so at the tap there are 100 seconds of treatment to price.
    // Afterwards the time must read zero.
    speedUpOffer(3600, 20);  // the gold shop prices the time
    nettest::LoopbackGameConnection server;
    tap(skin.immediatelyBtn());
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5091u, 3u));
    EXPECT_EQ(skin.timeText()->text(), "00:00:00");
}

TEST_F(HospitalPanelTest, ARunningTreatmentCoversTheListUntilItsBarRunsOut) {
    // All ten wounded are already recovering, matching the job below with 30 of its 100 seconds
    // left.
    wounded(1, 10, 10);
    recovery(100, 30);
    std::vector<int> completions;
    auto listener = engine::Pools::eventDispatcher->addEventListener(
        game::EventType::CURE_ARMY_COMPLETE, [&](rt::Event&) { completions.push_back(1); });
    auto panel = open();
    auto& skin = view(panel);
    EXPECT_TRUE(skin.isBuilding());
    ASSERT_TRUE(skin.curing());
    EXPECT_EQ(skin.curing()->textField()->text(), "hospital.curing");
    for (const auto& button : {skin.totalQueueBtn(), skin.immediatelyBtn(), skin.treatBtn()})
        EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(skin.capacityBar()->visible());
    // The tile is tapped through the skin itself, so the refusal must come from its own check and
    // not from the cover catching the touch.
    skin.onTileTap(0);
    EXPECT_FALSE(game::Suspend::getSuspendById("HospitalSummonPage"));
    // A wall repair job changes nothing here.
    auto wall = job(78, 100, 50, 7);
    wall->subType = 18;
    game::InterFaceManager::getInstance().update(&game::ICureRepair::update, 1);
    EXPECT_TRUE(skin.isBuilding());
    // A refusal of another request (a disband at the barracks) does not open the buttons mid-treatment.
    game::InterFaceManager::getInstance().update(&game::ICureRepairError::updateCureError);
    for (const auto& button : {skin.totalQueueBtn(), skin.immediatelyBtn(), skin.treatBtn()})
        EXPECT_FALSE(button->enabled());
    // Thirty-one seconds pass the 30 that were left, and one more frame lets the end take effect.
    frame(31);
    frame(1);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FALSE(skin.isBuilding());
    EXPECT_FALSE(skin.curing());
    EXPECT_TRUE(skin.totalQueueBtn()->enabled());
    // Later frames find the treatment ended and must not announce it a second time.
    frame(5);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(HospitalPanelTest, CancellingEndsTheLookWithoutTheCompletionAndARefusalBringsItBack) {
    wounded(1, 10, 10);
    recovery(100, 30);
    std::vector<int> completions;
    auto listener = engine::Pools::eventDispatcher->addEventListener(
        game::EventType::CURE_ARMY_COMPLETE, [&](rt::Event&) { completions.push_back(1); });
    auto panel = open();
    auto& skin = view(panel);
    ASSERT_TRUE(skin.progress());
    nettest::LoopbackGameConnection server;
    tap(skin.progress()->cannelBtn());
    // The cancel button asks first; the request goes out when the dialog is answered with OK.
    press(engine::JAlert::OK);
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5082u, 6u));
    // The look ends at once, before any reply, while the job itself stays in the queue. No
    // completion is announced, since nobody was healed.
    EXPECT_FALSE(skin.isBuilding());
    EXPECT_TRUE(completions.empty());
    // The server refused: the job is still listed, and the queue event draws the bar again.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    EXPECT_TRUE(skin.isBuilding());
}

TEST_F(HospitalPanelTest, TroopsAndTrapsSplitAndNoCapacityGivesAnEmptyBar) {
    // Of the 50 held, 20 are recovering, so the tile shows 30 still to treat and 20 in red.
    wounded(1, 50, 20);
    wounded(3, 7);
    wounded(2, 4);
    wounded(99, 3);  // no row: neither
    // Without its effect the hospital has a capacity of 0. The bar must then stand at 0 instead of
    // dividing by it.
    levelRow(9, 2).effecttype1 = 0;
    auto panel = open();
    auto& skin = view(panel);
    ASSERT_EQ(skin.page()->list().size(), 2u);
    EXPECT_EQ(skin.page()->list()[0]->countText()->text(), "30");
    EXPECT_EQ(skin.page()->list()[0]->redText()->text(), "20");
    EXPECT_EQ(skin.capacity(), 0u);
    EXPECT_DOUBLE_EQ(skin.capacityBar()->value(), 0);
    // The 54 is 50 and 4 from the two troop kinds. The 7 traps and the 3 of the unknown kind are
    // not counted.
    EXPECT_EQ(skin.capacityBar()->text(), "54/0");
    // The last argument picks the trap kinds instead of the troops. This page belongs to no panel,
    // so the test updates and disposes of it itself.
    auto traps = std::make_shared<game::HospitalPage>(600, 300, false);
    traps->update();
    ASSERT_EQ(traps->list().size(), 1u);
    EXPECT_EQ(traps->list()[0]->id(), 3u);
    traps->dispose();
    EXPECT_TRUE(HospitalLogic::getInstance().hasCureGeneralArmy());
    EXPECT_TRUE(HospitalLogic::getInstance().hasCureSpecialWall());
}

TEST_F(HospitalPanelTest, FiveKindsStartASecondRowAtTheEdge) {
    // Records of the same kind are not merged: two kinds repeated give five tiles. The fifth
    // starts again at the left edge, below the first.
    for (uint32_t id : {1u, 2u, 1u, 2u, 1u}) wounded(id, 1);
    auto panel = open();
    const auto& tiles = view(panel).page()->list();
    ASSERT_EQ(tiles.size(), 5u);
    EXPECT_DOUBLE_EQ(tiles[4]->x(), game::HospitalPage::EDGE);
    EXPECT_GT(tiles[4]->y(), tiles[0]->y());
}

// This test has no fixture, so it puts up the static data and the player by hand and must take
// them down again at the end for the tests after it.
TEST(TreatmentPlanTest, AFreeResourceSetsNoLimitAndAShortStockReadsAsZero) {
    auto data = std::make_shared<game::MyStaticData>();
    engine::Pools::staticData = data;
    game::ArmyTypeCfgVo row;
    row.id = 1;
    row.treatfood = 2;
    data->armyType.add(1, row);
    auto player = std::make_shared<game::PlayerVo>();
    player->food = 10;
    game::CityData::player = player;
    auto& logic = HospitalLogic::getInstance();
    // The remaining stock is taken from the player here, so it has to follow the setting of the
    // food.
    logic.resetRemain();
    // At 2 food a unit, 10 food pays for 5 of the 40. Coins are at 0 too but cost nothing here, so
    // they must not pull the answer down to 0.
    EXPECT_EQ(game::TreatmentPlan::judgeMaxNum(40, 1), 5u);  // coins 0, but free
    // An overdrawn stock reads as 0, so the next maximum is 0 and not a negative number turned
    // into a huge unsigned one.
    logic.setRemainFood(-6);
    EXPECT_EQ(logic.remainFood(), 0);
    EXPECT_EQ(game::TreatmentPlan::judgeMaxNum(40, 1), 0u);
    // The 8 is 3 plus 5: the entry at index 1 is left out of the sum.
    EXPECT_EQ(HospitalLogic::getReadyCureArmy({3, 4, 5}, 1), 8u);
    logic.resetForTests();
    game::CityData::player.reset();
    engine::Pools::resetForTests();
}

}  // namespace
