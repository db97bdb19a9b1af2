// The tutorial's walk through the campaign, steps 503 to 510: the book's
// page, the first stage, the attack, the chooser's portrait, fill and start.
#include <gtest/gtest.h>

#include "CheckPointFixture.h"
#include "engine/display/JTurnPage.h"
#include "engine/display/RenderParams.h"
#include "game/module/checkPoint/view/CheckpointAlertRender.h"
#include "game/module/checkPoint/view/ChooseMilitaryAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointPage.h"
#include "game/module/checkPoint/view/MapCheckPointTurnPage.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoAlertRender.h"
#include "game/module/map/country/view/buildUI/ChooseGeneralItem.h"
#include "runtime/display/Stage.h"

namespace checkpointtest {
namespace {

class CheckPointTutorialTest : public CheckPointFixture {
protected:
    // The step went on: at once (a step without its texts rests the tutorial), or by the
    // save the server answers.
    void expectFinished(uint32_t step) {
        const bool saved = countOf(sent(), 5007) > 0;
        EXPECT_TRUE(saved || game::NoobData::index != step) << "step " << step;
        game::NoobData::index = step + 1;
    }
};

TEST_F(CheckPointTutorialTest, StepsFiveHundredThreeToFiveHundredTen) {
    game::CityData::player->userAtts.set(game::UserAttrInfoType::MARCH_CAPACITY, 1000);
    game::NoobData::outCmpl = false;
    game::NoobData::index = 503;
    // On a stage, where the tutorial's highlights find their targets.
    auto screen = std::make_shared<rt::Stage>(1136, 640, 0);
    screen->addChild(alerts);
    sent();
    engine::JAlert::showRender<game::MapCheckPointAlertRender>(
        engine::RenderParams{{"id", std::string("77")}});
    frame();
    auto book = dialog<game::MapCheckPointAlertRender>();
    ASSERT_TRUE(book && book->turnPage());
    expectFinished(503);
    game::NoobData::index = 505;

    auto* page =
        dynamic_cast<game::MapCheckPointPage*>(book->turnPage()->turnPage()->list()->itemRendererAt(0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->noobId(), "step_505");
    EXPECT_TRUE(page->startStep("1"));
    page->onTap(0);
    auto detail = dialog<game::CheckpointAlertRender>();
    ASSERT_TRUE(detail);
    expectFinished(505);

    EXPECT_EQ(detail->noobId(), "step_506");
    EXPECT_TRUE(detail->startStep("1"));
    detail->onAttack();
    auto chooser = dialog<game::ChooseMilitaryAlertRender>();
    ASSERT_TRUE(chooser);
    expectFinished(506);

    EXPECT_EQ(chooser->noobId(), "step_507");
    EXPECT_TRUE(chooser->startStep("1"));
    chooser->generalItem()->onTj();
    EXPECT_TRUE(dialog<game::ChooseMilitaryDetailInfoAlertRender>());
    expectFinished(507);
    // Step 508 is the picker's: it gives the chooser a general.
    engine::JAlert::close({game::ChooseMilitaryDetailInfoAlertRender::RENDER_ID});
    chooser->takeGeneral(101);
    game::NoobData::index = 509;

    EXPECT_EQ(chooser->noobId(), "step_509");
    chooser->maxArmy();
    expectFinished(509);

    EXPECT_EQ(chooser->noobId(), "step_510");
    size_t ended = 0;
    auto listener = engine::Pools::eventDispatcher->addEventListener("NOOB_END_PASS_MAP_BUILD",
                                                                     [&](rt::Event&) { ++ended; });
    chooser->onStart();
    const auto bodies = sent();
    EXPECT_EQ(countOperate(bodies, 1), 1u);
    EXPECT_TRUE(countOf(bodies, 5007) > 0 || game::NoobData::index == 511u);
    EXPECT_TRUE(game::NoobData::outCmpl);
    EXPECT_EQ(ended, 1u);
}

}  // namespace
}  // namespace checkpointtest
