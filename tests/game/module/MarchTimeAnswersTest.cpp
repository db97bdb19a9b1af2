// The views that ask the march time for a cell show only the answer for
// that cell: an answer for another cell is another open view's query.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/manager/PanelManager.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/module/checkPoint/CheckPointFixture.h"
#include "game/module/checkPoint/view/ChooseMilitaryAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointSweepAlertRender.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/view/buildUI/HeroAttackMonsterRender.h"
#include "game/module/marketplace/view/MarketPlaceDeatilMediator.h"
#include "game/module/marketplace/view/MarketPlaceDeatilSkin.h"

namespace checkpointtest {
namespace {

// Adds nothing to the fixture; the subclass gives the test its own suite name.
class MarchTimeAnswersTest : public CheckPointFixture {};

// Each view in turn gets an answer for the neighbouring cell, which must leave its label alone,
// and then one for its own cell, which must show. The first answer alone would also pass on a view
// that ignores every answer.
TEST_F(MarchTimeAnswersTest, EachViewShowsOnlyTheAnswerForItsOwnCell) {
    using Text = std::shared_ptr<engine::JTextField>;
    struct View {
        const char* name;
        // Must match the cell that open() sets up, because the replies below are built from it.
        rt::Point cell;
        // Opens the view and returns its time label, or null if the view did not appear. As a
        // function it runs only when its row is reached, so the views are opened one after
        // another.
        std::function<Text()> open;
    };
    // The pointer argument is there only to deduce Dialog, so callers pass a typed null and it is
    // never read.
    auto stageDialog = [this]<typename Dialog>(Dialog*) -> Text {
        pending(9, 120, 400);
        // The same stage number goes to the march data and to the dialog's checkPointId.
        game::CountryData::getInstance().mMarch->param = 2005;
        engine::JAlert::showRender<Dialog>(engine::RenderParams{{"checkPointId", 2005u}});
        frame();
        auto dialog = CheckPointFixture::dialog<Dialog>();
        return dialog ? dialog->timeText() : nullptr;
    };
    const View views[] = {
        {"the stage's troop chooser",
         {120, 400},
         [&] { return stageDialog(static_cast<game::ChooseMilitaryAlertRender*>(nullptr)); }},
        {"the stage's sweep",
         {120, 400},
         [&] { return stageDialog(static_cast<game::MapCheckPointSweepAlertRender*>(nullptr)); }},
        {"the marketplace's sending window",
         {300, 301},
         [this]() -> Text {
             pending(2, 300, 301);
             engine::Pools::eventDispatcher->dispatchEventWith(
                 game::ViewManager::ADD_PANEL, false,
                 game::PanelClass::of<game::MarketPlaceDeatilMediator>());
             frame();
             auto panel = openPanel<game::MarketPlaceDeatilMediator>();
             return panel ? panel->view()->timeText() : nullptr;
         }},
        {"a monster's attack dialog",
         {100, 300},
         []() -> Text {
             game::CityData::player->hero.state = game::HeroAttackMonsterRender::HERO_STATE_NORMAL;
             auto monster = std::make_shared<game::MapBuildReceiveVo>();
             monster->sAction = 1;
             monster->sPosX = 100;
             monster->sPosY = 300;
             monster->sObjType = game::CountryBuildLogic::MONSTER;
             monster->sType = 12;
             monster->sLev = 3;
             monster->nParam1 = 1;
             monster->nParam2 = 3;
             monster->i64MapDataID = game::UInt64(901, 0);
             // Stored before the dialog is shown, because the dialog is handed only the monster's
             // id as text.
             game::MapInfoData::getInstance().add(monster);
             engine::JAlert::showRender<game::HeroAttackMonsterRender>(
                 engine::RenderParams{{"mapDataId", monster->i64MapDataID.toString()}});
             auto dialog = CheckPointFixture::dialog<game::HeroAttackMonsterRender>();
             return dialog ? dialog->onceTime() : nullptr;
         }},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        const Text time = view.open();
        // Stops here on a null label, since the next line reads through it.
        ASSERT_TRUE(time);
        const std::string before = time->text();
        // One step off in x: for the monster's cell 100, 300 this answers 101, 300. Its time, 999,
        // differs from the 330 of the real answer, so the two cannot be confused.
        operateReply(6, 999, 0, uint32_t(view.cell.x) + 1, uint32_t(view.cell.y));
        EXPECT_EQ(time->text(), before) << "another cell's answer";
        operateReply(6, 330, 0, uint32_t(view.cell.x), uint32_t(view.cell.y));
        // The 330 of the answer is expected as showTime(330000), and looked for inside the text so
        // that a label with words around the time still passes.
        EXPECT_NE(time->text().find(engine::TimerUtils::showTime(330 * 1000.0)), std::string::npos);
        // The rows mix dialogs and panels, so both kinds are closed. The first two rows share the
        // cell 120, 400, and a chooser left open would be waiting for the same answer as the
        // sweep.
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
    // The map data is a singleton, so the monster added above would otherwise outlive this test.
    game::MapInfoData::getInstance().dataDispose();
}

}  // namespace
}  // namespace checkpointtest
