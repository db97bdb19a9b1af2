// The building panels and queue rows as tutorial targets: registered while
// they live, the step each serves, and what their step does.

#include <gtest/gtest.h>

#include "CityPanelFixture.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/data/TimeQueueType.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildBuildingMediator.h"
#include "game/module/city/panel/MainUiTimeQueueItem.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "support/RenderTestSupport.h"
#include "support/TouchDriver.h"

namespace {

// Drives building panels and queue rows as tutorial targets, checking when NoobManager holds them,
// which step name they report and what running the step does. The tests choose the current step
// through the global NoobData::index, then call setBuildingData, setWords, startStep or doStep on
// the target. Disposal ends a registration. The build step is also played out on a real stage,
// with a tap through the tutorial layer and the resulting request read from a loopback connection.
class CityPanelTutorialTest : public citypanel::CityPanelFixture {
protected:
    static bool registered(const game::INoob* target) { return game::NoobManager::getInstance().has(target); }
};

TEST_F(CityPanelTutorialTest, TheBuildPanelServesItsStepsWhileItLives) {
    auto panel = engine::Mediator::create<game::BuildAndUplevMaditor>();
    panel->setBuildingData(slot(1));
    EXPECT_TRUE(registered(panel.get()));
    EXPECT_TRUE(panel->isPanel());
    // Different index values can share a step name: 3 and 5 both answer step_5, while 6 and 10
    // both answer step_10.
    const std::pair<uint32_t, const char*> steps[] = {{3, "step_5"},    {5, "step_5"},    {6, "step_10"},
                                                      {10, "step_10"},  {11, "step_803"}, {803, "step_803"},
                                                      {804, "step_804"}};
    for (const auto& [step, name] : steps) {
        // The name follows the index at the moment of the call, so one panel answers for all these
        // steps without being rebuilt.
        game::NoobData::index = step;
        EXPECT_EQ(panel->noobId(), name) << step;
    }
    // Off the stage there is nothing to point at.
    game::NoobData::index = 10;
    // The panel was created directly and never added to a stage, so startStep refuses although 10
    // is an index it serves.
    EXPECT_FALSE(panel->startStep("1"));
    panel->dipsose();
    // The shared pointer still holds the panel here, so the address stays valid for the lookup
    // after disposal.
    EXPECT_FALSE(registered(panel.get()));
}

TEST_F(CityPanelTutorialTest, StepFivesPointerLandsOnTheBuildButtonAtEveryAspectAndOnAnUprightPhone) {
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + " x " + std::to_string(int(aspect.height)));
        useAspect(aspect);
        testsupport::TouchDriver driver(aspect.width, aspect.height);
        // The connection has to exist before the tap below, or the build request could not be read
        // back.
        nettest::LoopbackGameConnection server;
        auto tutorial = std::make_shared<rt::Sprite>();
        driver.stage()->addChild(windows);
        // Added after the windows, the tutorial layer lies above them, so the later tap must pass
        // through it to reach the button.
        driver.stage()->addChild(tutorial);
        game::NoobView::initLay(tutorial);
        // The farm chosen for the empty outer plot, as step 4 leaves it.
        game::NoobData::index = game::NoobData::OVER;
        auto choice = engine::Mediator::create<game::BuildBuildingMediator>();
        choice->setBuildingType(101);
        choice->doStep();
        frame();
        auto panel = openPanel<game::BuildAndUplevMaditor>();
        ASSERT_TRUE(panel);
        // The index comes before startStep because the panel derives its step from it.
        game::NoobData::index = 5;
        ASSERT_TRUE(panel->startStep("1"));
        frame();
        // The highlighted button lies whole on the stage, and a finger at the
        // centre of the highlight, through the tutorial's bands, presses it.
        const auto& button = panel->buildingView()->upBtn;
        // Bounds are taken in stage coordinates, the same space as the aspect's width and height
        // and the driver's tap.
        const rt::Rectangle box = button->getBounds(driver.stage().get());
        EXPECT_GE(box.left(), 0);
        EXPECT_GE(box.top(), 0);
        EXPECT_LE(box.right(), aspect.width);
        EXPECT_LE(box.bottom(), aspect.height);
        const rt::Rectangle arrow = game::NoobView::current()->arrow()->getBounds(driver.stage().get());
        EXPECT_TRUE(arrow.left() >= 0 && arrow.right() <= aspect.width && arrow.top() >= 0 &&
                    arrow.bottom() <= aspect.height)
            << "the arrow pointing at it shows";
        testsupport::OffscreenRender screen(int(aspect.width), int(aspect.height));
        screen.render(*driver.stage());
        screen.saveIfAsked("tutorial-step5-" + std::to_string(int(aspect.width)) + "x" +
                           std::to_string(int(aspect.height)));
        // A box starting at x 100 with width 80 is tapped at 140, its middle.
        driver.tap(box.left() + box.width / 2, box.top() + box.height / 2);
        const auto sent = requests(server, 1);
        ASSERT_EQ(sent.size(), 1u) << "the press asks for the build";
        EXPECT_EQ(sent[0].first, 5081u);
        // The tutorial view, the panel manager and the fixture's windows outlive this turn, while
        // the driver's stage does not, so they are all detached before the next size.
        game::NoobView::resetForTests();
        choice->dipsose();
        engine::PanelManager::instance().removeAllPanel();
        windows->removeFromParent();
        frame();
    }
}

TEST_F(CityPanelTutorialTest, TheChoiceOfABuildingOpensItsFirstRowForStepFour) {
    auto panel = engine::Mediator::create<game::BuildBuildingMediator>();
    EXPECT_TRUE(registered(panel.get()));
    EXPECT_EQ(panel->noobId(), "step_4");
    panel->setBuildingType(100);
    game::NoobData::index = game::NoobData::OVER;
    panel->doStep();
    frame();
    EXPECT_TRUE(openPanel<game::BuildAndUplevMaditor>()) << "the first row's build panel";
    panel->dipsose();
    EXPECT_FALSE(registered(panel.get()));

    // An empty list has no first row: the step cannot start and does nothing.
    auto empty = engine::Mediator::create<game::BuildBuildingMediator>();
    // No building type was set, so the list is empty.
    EXPECT_FALSE(empty->startStep("1"));
    empty->doStep();
    empty->dipsose();
}

TEST_F(CityPanelTutorialTest, DuringTheResearchStepOnlyTheResearchRowStaysATarget) {
    auto build = job(1001, 600, 300);
    auto research = job(1005, 600, 300);
    research->type = game::TimeQueueType::TECH;
    game::NoobData::index = 210;
    auto buildRow = std::make_shared<game::MainUiTimeQueueItem>();
    auto researchRow = std::make_shared<game::MainUiTimeQueueItem>();
    // Registration is decided inside setWords from the index and the job, so the index and the
    // research type are set beforehand.
    buildRow->setWords(build);
    researchRow->setWords(research);
    EXPECT_FALSE(registered(buildRow.get()));
    EXPECT_TRUE(registered(researchRow.get()));
    EXPECT_EQ(researchRow->noobId(), "step_210");
    EXPECT_FALSE(researchRow->isPanel());
    game::NoobData::index = 6;
    // Changing the index alone is not relied on: the row is given its job again and then registers
    // for step 6.
    buildRow->setWords(build);
    EXPECT_TRUE(registered(buildRow.get()));
    EXPECT_EQ(buildRow->noobId(), "step_6");
    buildRow->dispose();
    researchRow->dispose();
    EXPECT_FALSE(registered(buildRow.get()));
    EXPECT_FALSE(registered(researchRow.get()));
}

}  // namespace
