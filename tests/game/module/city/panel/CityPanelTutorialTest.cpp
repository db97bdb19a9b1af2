// The building panels and queue rows as tutorial targets: registered while
// they live, the step each serves, and what their step does.

#include <gtest/gtest.h>

#include "CityPanelFixture.h"
#include "game/data/TimeQueueType.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildBuildingMediator.h"
#include "game/module/city/panel/MainUiTimeQueueItem.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"

namespace {

class CityPanelTutorialTest : public citypanel::CityPanelFixture {
protected:
    static bool registered(const game::INoob* target) { return game::NoobManager::getInstance().has(target); }
};

TEST_F(CityPanelTutorialTest, TheBuildPanelServesItsStepsWhileItLives) {
    auto panel = engine::Mediator::create<game::BuildAndUplevMaditor>();
    panel->setBuildingData(slot(1));
    EXPECT_TRUE(registered(panel.get()));
    EXPECT_TRUE(panel->isPanel());
    const std::pair<uint32_t, const char*> steps[] = {{3, "step_5"},    {5, "step_5"},    {6, "step_10"},
                                                      {10, "step_10"},  {11, "step_803"}, {803, "step_803"},
                                                      {804, "step_804"}};
    for (const auto& [step, name] : steps) {
        game::NoobData::index = step;
        EXPECT_EQ(panel->noobId(), name) << step;
    }
    // Off the stage there is nothing to point at.
    game::NoobData::index = 10;
    EXPECT_FALSE(panel->startStep("1"));
    panel->dipsose();
    EXPECT_FALSE(registered(panel.get()));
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
    buildRow->setWords(build);
    researchRow->setWords(research);
    EXPECT_FALSE(registered(buildRow.get()));
    EXPECT_TRUE(registered(researchRow.get()));
    EXPECT_EQ(researchRow->noobId(), "step_210");
    EXPECT_FALSE(researchRow->isPanel());
    game::NoobData::index = 6;
    buildRow->setWords(build);
    EXPECT_TRUE(registered(buildRow.get()));
    EXPECT_EQ(buildRow->noobId(), "step_6");
    buildRow->dispose();
    researchRow->dispose();
    EXPECT_FALSE(registered(buildRow.get()));
    EXPECT_FALSE(registered(researchRow.get()));
}

}  // namespace
