// Pictures of the forge's screens over the sample UI pack, at a 4:3 and a
// 16:9 stage and on the upright phone: the line chooser, the kinds and
// bands panels, the order screen of a weapon and of an artifact, the gem
// compose page with a gem chosen and its choice dialog, and a sheet of
// tiles. Set SARNHOLT_TEST_SHOTS to a folder to keep them.

#include <gtest/gtest.h>

#include "ForgeViewFixture.h"
#include "engine/display/JList.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTabButtonPage.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/data/TimeQueueType.h"
#include "game/data/vo/equip/EquipInfoVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/forge/view/EquipGemstoneUint.h"
#include "game/module/forge/view/ForgeMediator.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/ForgeUint.h"
#include "game/module/forge/view/detailView/ForgeDetailMediator.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossDetailPage.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossListItem.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossPage.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubMediator.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailGemInfoPage.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneInfoPage.h"
#include "game/module/noob/data/NoobData.h"
#include "runtime/io/FileIo.h"

namespace {

// Draws the forge's screens one after another in a single test and asks only that drawPanels
// returns more than 20 for each picture. The stock, the building record and the helper lambdas are
// shared; the stage size changes with each turn of the loop. Whatever a step puts on the stage is
// taken off before the next one draws, so a picture holds its own screen and nothing left from the
// one before. The order matters where state outside the panels is set first, such as the job queue
// and the static type of ForgeLogic.
class ForgePicturesTest : public forgetest::ForgeViewFixture {};

TEST_F(ForgePicturesTest, EveryScreenAtTwoAspectsAndUpright) {
    // held takes the item's own id, its type and the count. This one stock serves all three stage
    // sizes.
    held(1, IRON, 6);
    held(2, LEATHER, 1);
    held(63, 200101, 4);
    held(64, 200102, 8);
    held(65, 200103, 11);
    held(66, 200106, 10);
    record(9, 5, 20, 1009);
    for (const citypanel::Aspect& aspect :
         {citypanel::aspectOf("43"), citypanel::aspectOf("169"), citypanel::kUprightPhone}) {
        // The upright stage is told by its shape, width below height. Its pictures get a suffix,
        // while the two wide stages pass the bare name and are told apart by the aspect handed
        // over with it.
        const std::string code = aspect.width < aspect.height ? "upright" : aspect.code;
        SCOPED_TRACE(code);
        useAspect(aspect);
        // EXPECT rather than ASSERT, so one picture that comes out too bare does not stop the
        // remaining ones from being drawn.
        const auto shoot = [&](const std::string& name) {
            loads();
            EXPECT_GT(drawPanels(aspect, name + (code == "upright" ? "-upright" : "")), 20u) << name;
        };
        // For screens that can be drawn as they open. Those that need a tab, a category or a gem
        // chosen first are opened by hand below, with their own cleanup.
        const auto open = [&](const std::shared_ptr<engine::Mediator>& panel, const std::string& name) {
            game::openForgePanel(panel);
            shoot(name);
            engine::PanelManager::instance().removeAllPanel();
        };
        open(engine::Mediator::create<game::ForgeDetailMediator>(0u), "forge-lines");
        // The forge's panel with a forging job under way, and the window's lists.
        game::ForgeMediator::registerPanel();
        game::NoobData::fogCmpl = true;
        // The job carries the same 1009 as the record made at the top, and showBuildUi below names
        // that record's 5 and 9; change them together. The job is queued before the window opens,
        // so it is there when the picture is taken.
        job(1009, 600, 450, game::TimeQueueType::EQUIP)->data1 = WEAPON;
        game::CityLogic::showBuildUi(5, 9);
        shoot("forge-panel");
        engine::PanelManager::instance().removeAllPanel();
        // Without this the job would stay queued during the later screens, and the next stage size
        // would add a second one beside it.
        game::TimeQueueData::getInstance().timeList()->clear();
        for (int tab : {0, 1}) {
            // The window is opened afresh for each tab, so the second turn does not start from the
            // gem category chosen in the first.
            game::openForgePanel(engine::Mediator::create<game::ForgeDetailMediator>(3u));
            auto window = openPanel<game::ForgeDetailMediator>();
            auto lists = window
                             ? std::dynamic_pointer_cast<game::ForgeGemstoneInfoPage>(window->skin()->page())
                             : nullptr;
            // Null covers both a window that did not open and a page of another kind. The assert
            // leaves the whole test, so the remaining screens and sizes are not drawn either.
            ASSERT_TRUE(lists);
            // The two turns move different tab groups: the gems keep the outer tab as it opened
            // and change the category inside, the materials change the outer tab.
            if (tab == 0)
                lists->gemPage()->tabs()->setSelectedIndex(1);  // the attack gems held
            else
                lists->tabs()->setSelectedIndex(1);
            shoot(tab == 0 ? "forge-gems" : "forge-materials");
            engine::PanelManager::instance().removeAllPanel();
        }
        open(engine::Mediator::create<game::ForgeEquipListDetailMediator>(0u), "forge-kinds");
        open(engine::Mediator::create<game::ForgeEquipListDetailSubMediator>(0u, 0u), "forge-bands");
        // The static type and the mediator's last argument go together, 0 for the weapon and 1 for
        // the artifact. It is set before the mediator is made.
        game::ForgeLogic::getInstance().staticType(0);
        open(engine::Mediator::create<game::ForgeEquipListDetailSubInfoMediator>(1u, 0u, 0u), "forge-order");
        game::ForgeLogic::getInstance().staticType(1);
        open(engine::Mediator::create<game::ForgeEquipListDetailSubInfoMediator>(1u, 0u, 1u),
             "forge-order-artifact");

        auto compose = engine::ViewBaseSkin::create<game::GemstoneCompossPage>(
            std::min(640.0, aspect.width - 40), aspect.height - 60);
        // The page asks for 640 or the stage less 40, whichever is smaller: a stage 500 wide gives
        // 460, and so 20 free on either side. The height less 60 leaves 40 above and 20 below.
        compose->setX((aspect.width - compose->viewWidth()) / 2);
        compose->setY(40);
        windows->addChild(compose);
        compose->list()->setCategory(1);
        // The first row is looked up only after a frame has passed since the category was set.
        frame();
        if (auto row = std::dynamic_pointer_cast<game::GemstoneCompossListItem>(
                compose->list()->list()->getItemByIndex(0)))
            row->onGemClick(1);
        shoot("gem-compose");
        compose->onCompossBtn();
        shoot("gem-compose-choice");
        // The page was added to the layer directly and not through openForgePanel, so it is
        // disposed and removed by hand, after the dialog over it has closed.
        engine::JAlert::closeAll();
        compose->dispose();
        compose->removeFromParent();

        // A sheet of tiles: frames, sockets with the fourth locked and open, life boxes.
        auto sheet = std::make_shared<rt::Sprite>();
        double x = 20;
        // Tiles step 130 to the right: these three stand at 20, 150 and 280, the gem at 410 and
        // the forge tile at 550. Colour 0 has no life box, and colour 6 alone passes true for the
        // fourth socket.
        for (uint32_t colour : {0u, 3u, 6u}) {
            auto tile = engine::JUnit::create<game::HeroEquipUnit>();
            tile->addXiaoIcon(colour == 6);
            tile->upEquipColor(colour, 17);
            tile->setUrl("equip/110001.img");
            if (colour != 0) tile->addTime(3 * 86400);
            game::EquipInfoVo piece;
            // Two gems and two zeros, so filled and empty sockets show on the same tile.
            piece.nGemType = {200101, 200102, 0, 0};
            tile->upDateXiaoIcon(piece, colour == 6);
            tile->setX(x);
            tile->setY(40);
            sheet->addChild(tile);
            x += 130;
        }
        // The last two arguments are the level, 3, and the count, 11.
        auto gem = engine::JUnit::create<game::EquipGemstoneUint>("img_gemshowbg", true, 3, 11);
        gem->setUrl("gem/200103.img");
        gem->addText("gem");
        gem->setX(x);
        gem->setY(40);
        sheet->addChild(gem);
        auto forgeTile = engine::JUnit::create<game::ForgeUint>();
        forgeTile->setUrl("equipment/110001.img");
        forgeTile->upEquipColor(4);
        forgeTile->addText("caption");
        forgeTile->setX(x + 140);
        forgeTile->setY(40);
        sheet->addChild(forgeTile);
        windows->addChild(sheet);
        shoot("forge-tiles");
        sheet->removeFromParent();
        sheet->dispose();
    }
}

}  // namespace
