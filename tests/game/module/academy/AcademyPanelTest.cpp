// The academy panel over the sample UI pack: its research bars for none,
// one, two and three running jobs, the category rows and their city-hall
// gate, the tree under its cover with its locks and lit links, the
// tutorial's step 203, and the academy and hospital pictures.

#include <gtest/gtest.h>

#include <algorithm>

#include "AcademyFixture.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeTypeCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/vo/CureRepairInfoVo.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/view/AcademyMediator.h"
#include "game/module/academy/view/AcademySkin.h"
#include "game/module/academy/view/AcademyUplevMeditor.h"
#include "game/module/academy/view/AcdemyDeatialSuspend.h"
#include "game/module/academy/view/AcdemyDeatilItem.h"
#include "game/module/academy/view/AcdemyDeatilMediator.h"
#include "game/module/academy/view/AcdemyDeatilPage.h"
#include "game/module/academy/view/AcdemyDeatilSkin.h"
#include "game/module/academy/view/AcdemyList.h"
#include "game/module/academy/view/AcdemyListItem.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/hospital/TreatmentTexts.h"
#include "game/module/hospital/view/HospitalMediator.h"
#include "game/module/hospital/view/HospitalSkin.h"
#include "game/module/hospital/view/HospitalSummonPage.h"
#include "game/module/noob/view/NoobRect.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Stage.h"
#include "support/TouchDriver.h"

namespace {

// Opens the academy, its category trees and the hospital over fixture data and checks what their
// views show. A test first puts jobs, research records and table rows into the shared stores, then
// opens the panel and reads its rows, bars, nodes and links. Taps travel the same way: the view is
// touched, and the result is read from a captured frame, an opened panel or the list's scroll
// policy. The job queue, alerts, panels and tutorial are reached through shared instances or
// static calls, so passes within a test clear what they left before the next one begins.
class AcademyPanelTest : public academytest::AcademyFixture {};

TEST_F(AcademyPanelTest, ResearchBarsForNoneOneTwoAndThreeJobs) {
    struct Case {
        int jobs;
        bool first, second;
    };
    // The second bar belongs to exactly two jobs: with three running, the panel shows one bar
    // again, as it does for a single job.
    for (const Case& c :
         {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{3, true, false}}) {
        SCOPED_TRACE(c.jobs);
        // The queue is shared by all passes, so without this the jobs of the pass before would be
        // counted too.
        game::TimeQueueData::getInstance().timeList()->clear();
        // For c.jobs = 2 this starts research on 101 and 102, the latter being the job cancelled
        // further down.
        for (int i = 0; i < c.jobs; ++i) research(101 + i, uint32_t(i), 500);
        auto panel = open();
        ASSERT_TRUE(panel);
        auto& skin = *panel->academyView();
        EXPECT_EQ(skin.barShown(0), c.first);
        EXPECT_EQ(skin.barShown(1), c.second);
        // The list starts at TOP only when no bar is shown. Any shown bar has to push it down, or
        // the two would overlap.
        const double listY = skin.list()->y();
        if (c.jobs == 0) {
            EXPECT_DOUBLE_EQ(listY, game::AcademySkin::TOP);
        } else {
            EXPECT_GT(listY, game::AcademySkin::TOP);
        }
        if (c.jobs == 2) {
            // The order from top to bottom is first bar, second bar, list.
            EXPECT_GT(skin.bar(1)->y(), skin.bar(0)->y());
            EXPECT_GT(listY, double(skin.bar(1)->y()));
            // Cancelling the second asks YES/NO and cancels only that job.
            nettest::LoopbackGameConnection server;
            // The loopback server has to exist before this tap, since the request leaves as soon
            // as YES is pressed. The single frame expected afterwards shows that nothing is sent
            // for the first job.
            tap(skin.bar(1)->cannelBtn());
            press(engine::JAlert::YES);
            const auto frames = server.frames(1);
            ASSERT_EQ(frames.size(), 1u);
            // The message number is in bytes 2 and 3, low byte first: 0xDA | 0x13 << 8 gives
            // 0x13DA, which is 5082.
            EXPECT_EQ(frames[0][2] | frames[0][3] << 8, 5082);
            // The second job's id, 50102, as a 64-bit little-endian field.
            const std::vector<uint8_t> id = {0xB6, 0xC3, 0, 0, 0, 0, 0, 0};
            // The id is searched for anywhere in the frame, so this check holds the value and its
            // width but not its offset.
            EXPECT_NE(std::search(frames[0].begin(), frames[0].end(), id.begin(), id.end()), frames[0].end());
        }
        // An open panel or dialog would carry over into the next pass, where open() has to build
        // its bars from a new job count.
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(AcademyPanelTest, OddCategoryRowsStandOnTwoStripedHalves) {
    auto panel = open();
    auto& list = *panel->academyView()->list();
    ASSERT_EQ(list.items().size(), 3u);
    for (size_t i = 0; i < list.items().size(); ++i) {
        auto row = std::dynamic_pointer_cast<game::AcdemyListItem>(list.items()[i]);
        ASSERT_TRUE(row);
        // Rows count from zero, so of the three only row 1 is striped; rows 0 and 2 must have no
        // stripes at all.
        if (i % 2 == 0) {
            EXPECT_TRUE(row->stripes().empty()) << i;
            continue;
        }
        ASSERT_EQ(row->stripes().size(), 2u);
        const double half = row->getWidth() / 2;
        for (size_t k = 0; k < 2; ++k) {
            const auto& stripe = row->stripes()[k];
            // The halves meet without a gap: for a row 400 wide they start at 0 and 200, each 200
            // wide.
            EXPECT_DOUBLE_EQ(stripe->x(), double(k) * half);
            EXPECT_DOUBLE_EQ(stripe->width(), half);
            // Under the row's words.
            const rt::DisplayObjectContainer* title = stripe->parent();
            // Child indices can only be compared between children of one parent, so the shared
            // parent is asserted first.
            ASSERT_EQ(title, row->nameText()->parent());
            EXPECT_LT(title->getChildIndex(stripe.get()), title->getChildIndex(row->nameText().get()));
        }
    }
}

TEST_F(AcademyPanelTest, CategoriesShowTheirGateAndAClosedOneOpensUnderTheCover) {
    auto panel = open();
    auto& list = *panel->academyView()->list();
    ASSERT_EQ(list.items().size(), 3u);
    auto closed = std::dynamic_pointer_cast<game::AcdemyListItem>(list.items()[2]);
    ASSERT_TRUE(closed);
    // The third category's gate is not met, so its row is closed and names the missing building
    // and level. The first row's gate is met and its condition text stays empty.
    EXPECT_TRUE(closed->closed());
    EXPECT_EQ(closed->conditionText()->text(), "needs Name1 9");
    EXPECT_EQ(std::dynamic_pointer_cast<game::AcdemyListItem>(list.items()[0])->conditionText()->text(), "");
    // A closed row still answers a tap: the tree opens for viewing, with the cover over it.
    closed->onClick();
    auto tree = openPanel<game::AcdemyDeatilMediator>();
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->treeView()->cover());
    EXPECT_EQ(tree->treeView()->page()->nodes().size(), 1u);
    // A second tap while a tree is open opens nothing; a second type keeps the first tree.
    list.items()[0]->onClick();
    EXPECT_EQ(openPanel<game::AcdemyDeatilMediator>(), tree);
    // The view already shows category 3, so asking for category 1 must leave its type at 3.
    tree->setType(1);
    EXPECT_EQ(tree->treeView()->type(), 3u);
}

TEST_F(AcademyPanelTest, TheTreeLocksUnmetNodesAndLightsTheirLinksOnceMet) {
    // This tree is created directly and not through a category row, so the test has to dispose of
    // it itself at the end.
    auto tree = engine::Mediator::create<game::AcdemyDeatilMediator>();
    tree->setType(1);
    auto& page = *tree->treeView()->page();
    const auto& nodes = page.nodes();
    ASSERT_EQ(nodes.size(), 2u);
    // guy() is true while a node is locked. The first node needs nothing, while the second waits
    // for research 101.
    EXPECT_FALSE(nodes[0]->guy());
    EXPECT_TRUE(nodes[1]->guy());
    EXPECT_FALSE(tree->treeView()->cover());
    // The link from the first node comes down to the second, unlit while it is locked; an empty cell draws
    // none.
    ASSERT_FALSE(page.segments().empty());
    // The link is a chain of segments: the first begins at the source's centre and the last ends
    // at the target's centre, whatever bends lie between.
    EXPECT_EQ(page.segments().front().x1, nodes[0]->lineX());
    EXPECT_EQ(page.segments().front().y1, nodes[0]->lineY());
    EXPECT_EQ(page.segments().back().x2, nodes[1]->lineX());
    EXPECT_EQ(page.segments().back().y2, nodes[1]->lineY());
    for (const auto& segment : page.segments()) EXPECT_FALSE(segment.lit);
    for (const auto& dot : page.dots()) EXPECT_FALSE(dot.lit);
    // The count is kept to show that the update below replaces the drawn link and does not add a
    // second one over it.
    const auto drawn = page.segments().size();
    researched(101, 1);
    // Storing the record alone does not reach the open tree; updateInfo() makes it read the new
    // state.
    game::AcademyLogic::updateInfo();
    EXPECT_FALSE(nodes[1]->guy());
    EXPECT_EQ(page.segments().size(), drawn);
    for (const auto& segment : page.segments()) EXPECT_TRUE(segment.lit);
    for (const auto& dot : page.dots()) EXPECT_TRUE(dot.lit);
    tree->dipsose();
}

TEST_F(AcademyPanelTest, TutorialStep203PointsAtTheSecondCategory) {
    auto panel = open();
    auto& skin = *panel->academyView();
    EXPECT_EQ(skin.noobId(), "step_203");
    // The manager knows the skin by its address, so this asks for this very object and not for any
    // skin with the same step id.
    EXPECT_TRUE(game::NoobManager::getInstance().has(&skin));
    EXPECT_TRUE(skin.startStep(""));
    // The list stops scrolling but its rows still take a finger's tap.
    EXPECT_TRUE(skin.list()->touchable());
    EXPECT_EQ(skin.list()->verticalScrollPolicy(), rt::ScrollPolicy::OFF);
    // The row's TRIGGERED event ends the step, and the list must scroll again afterwards or the
    // player would stay stuck at the top rows.
    skin.list()->items()[1]->dispatchEventWith(game::AcdemyListItem::TRIGGERED);
    EXPECT_EQ(skin.list()->verticalScrollPolicy(), rt::ScrollPolicy::AUTO);
    // With no category types there is no second row to point at, so startStep() has to report
    // false.
    store->techTreeType.clear();
    auto bare = engine::Mediator::create<game::AcademyMediator>();
    EXPECT_FALSE(bare->academyView()->startStep(""));
    bare->dipsose();
}

TEST_F(AcademyPanelTest, AFingerInStep203sFrameOpensTheSecondCategory) {
    testsupport::TouchDriver driver(1136, 640);
    auto tutorial = std::make_shared<rt::Sprite>();
    driver.stage()->addChild(windows);
    // The tutorial layer is added after the windows and so lies over them; a tap reaches the panel
    // only through the hole between the bands.
    driver.stage()->addChild(tutorial);
    game::NoobView::initLay(tutorial);
    auto panel = open();
    ASSERT_TRUE(panel);
    auto& skin = *panel->academyView();
    ASSERT_TRUE(skin.startStep(""));
    frame();
    // The hole is what the four bands leave of the stage: above, right, below, left.
    const auto& bands = game::NoobView::current()->rect()->bands();
    const rt::DisplayObject* stage = driver.stage().get();
    const double left = bands[3]->getBounds(stage).right(), top = bands[0]->getBounds(stage).bottom();
    const double right = bands[1]->getBounds(stage).left(), bottom = bands[2]->getBounds(stage).top();
    // An empty hole would put the midpoint on a band, so both sides are checked before the tap is
    // aimed at the centre.
    ASSERT_GT(right - left, 0);
    ASSERT_GT(bottom - top, 0) << "a frame with room for a finger";
    driver.tap((left + right) / 2, (top + bottom) / 2);
    EXPECT_EQ(skin.list()->verticalScrollPolicy(), rt::ScrollPolicy::AUTO) << "the tap reached the row";
    EXPECT_TRUE(openPanel<game::AcdemyDeatilMediator>()) << "the second category's tree";
    game::NoobView::resetForTests();
}

// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.
TEST_F(AcademyPanelTest, PicturesOfTheAcademyAndTheHospital) {
    game::ArmyTypeCfgVo army;
    army.id = 1;
    army.name = "buildName1";
    army.catalog = "army";
    army.icon = 1;
    army.treatfood = 1;
    army.treat_speed = 10;
    store->armyType.add(1, army);
    army.id = 2;
    army.name = "buildName2";
    store->armyType.add(2, army);
    // This building's record and level row must be in place before showBuildUi(9, 9) opens the
    // hospital in the loop below.
    record(9, 9, 2, 1009);
    levelRow(9, 2).effecttype1 = 2306;
    levelRow(9, 2).effectvalue1 = 300;
    // This is a reference into the shared data, so the entries added here outlive the test unless
    // they are cleared at its end.
    auto& hospital = game::CureRepairData::getInstance().cureRepairList();
    hospital.push_back(std::make_shared<game::CureRepairInfoVo>(1, 80, 0));
    hospital.push_back(std::make_shared<game::CureRepairInfoVo>(2, 40, 0));
    // One aspect of each class: 4:3, 3:2 and 16:9.
    for (const citypanel::Aspect& aspect :
         {citypanel::kAspects[0], citypanel::kAspects[1], citypanel::kAspects.back()}) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        game::Suspend::initilize(alerts, aspect.width, aspect.height);
        const auto shoot = [&](const std::string& name) {
            frame();
            EXPECT_GT(drawPanels(aspect, name), 20u) << name;
        };
        for (int jobs = 0; jobs <= 3; ++jobs) {
            game::TimeQueueData::getInstance().timeList()->clear();
            // The last argument falls from 500 to 350 to 200, so the jobs differ from one another
            // in the pictures.
            for (int i = 0; i < jobs; ++i) research(101 + i, uint32_t(i), 500 - 150 * i);
            open();
            shoot("academy-" + std::to_string(jobs) + "-jobs");
            engine::PanelManager::instance().removeAllPanel();
        }
        game::AcdemyListItem::openTree(1, false);
        shoot("academy-tree");
        engine::PanelManager::instance().removeAllPanel();
        // The loop above ends with three research jobs queued; they must not be there when the
        // hospital opens.
        game::TimeQueueData::getInstance().timeList()->clear();
        game::CityLogic::showBuildUi(9, 9);
        auto panel = openPanel<game::HospitalMediator>();
        ASSERT_TRUE(panel);
        tap(panel->hospitalView()->totalQueueBtn());
        shoot("hospital-chosen");
        panel->hospitalView()->onTileTap(1);
        shoot("hospital-row-popup");
        auto summon = std::dynamic_pointer_cast<game::HospitalSummonPage>(
            game::Suspend::getSuspendById("HospitalSummonPage")->itemRender());
        ASSERT_TRUE(summon);
        tap(summon->infoBtn);
        shoot("hospital-unit-info");
        game::Suspend::closeAll();
        auto vo = job(77, 100, 40, 7);
        // The job's fields are filled in after it is created, so the queue event has to be sent
        // afterwards for the open hospital to show the treatment.
        vo->subType = 17;
        vo->data1 = 100;
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
        shoot("hospital-treating");
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
    }
    hospital.clear();
}

}  // namespace
