// The forge window: which page each type shows under which title, and the
// equipment list asked for once before the pages that need it.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "ForgeViewFixture.h"
#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonGroup.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/ForgeDetailMediator.h"
#include "game/module/forge/view/detailView/ForgeDetailStatic.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossPage.h"
#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagPage.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListPage.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneInfoPage.h"
#include "game/net/support/LoopbackGameConnection.h"

namespace {

using S = game::ForgeDetailStatic;

class ForgeWindowTest : public forgetest::ForgeViewFixture {};

TEST_F(ForgeWindowTest, EachTypeShowsItsPageAndThePagesNeedingTheListAskOnceBeforeItArrives) {
    struct Case {
        const char* what;
        uint32_t type;
        bool listArrived;
        const std::type_info* page;  // null: none
        size_t listRequests;
    };
    const Case cases[] = {
        {"the catalogue before the list", S::EQUIP_FORGE, false, &typeid(game::ForgeEquipListPage), 1},
        {"the catalogue after it", S::EQUIP_FORGE, true, &typeid(game::ForgeEquipListPage), 0},
        {"composing never asks", S::COMPOSE, false, &typeid(game::GemstoneCompossPage), 0},
        {"the bag before the list", S::EQUIP_BAG, false, &typeid(game::ForgeEquipBagPage), 1},
        {"the bag after it", S::EQUIP_BAG, true, &typeid(game::ForgeEquipBagPage), 0},
        {"the lists never ask", S::GEMSTONE_MATERIAL, false, &typeid(game::ForgeGemstoneInfoPage), 0},
        {"an unknown type: no page", 9, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::EquipInfoData::getInstance().isGetListBo = c.listArrived;
        nettest::LoopbackGameConnection server;
        game::openForgePanel(engine::Mediator::create<game::ForgeDetailMediator>(c.type));
        frame();
        auto window = openPanel<game::ForgeDetailMediator>();
        ASSERT_TRUE(window);
        const auto& page = window->skin()->page();
        const rt::DisplayObject* shown = page.get();
        EXPECT_EQ(shown ? &typeid(*shown) : nullptr, c.page);
        size_t lists = 0;
        for (const auto& [protocol, action] : requests(server, c.listRequests))
            lists += protocol == 5032 && action == 1;
        EXPECT_EQ(lists, c.listRequests);
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(ForgeWindowTest, TheBagsTabsStayOnTheStageAtEveryAspectAndOnAnUprightPhone) {
    // The tab row overhangs the grid on the right; on the upright phone's narrow frame there is no room
    // for the overhang, and the last tab would lie past the stage's edge, out of a finger's reach.
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + " x " + std::to_string(int(aspect.height)));
        useAspect(aspect);
        game::EquipInfoData::getInstance().isGetListBo = true;
        game::openForgePanel(engine::Mediator::create<game::ForgeDetailMediator>(S::EQUIP_BAG));
        frame();
        auto window = openPanel<game::ForgeDetailMediator>();
        ASSERT_TRUE(window);
        auto bag = std::dynamic_pointer_cast<game::ForgeEquipBagPage>(window->skin()->page());
        ASSERT_TRUE(bag);
        const auto& buttons = bag->tabs()->buttons();
        ASSERT_EQ(buttons.size(), game::ForgeEquipBagPage::TABS);
        // Within the frame, which the panel host fits onto the stage.
        const auto frameBg = window->skin()->show()->getChildByName("bg");
        ASSERT_TRUE(frameBg);
        const rt::Rectangle last = buttons.back()->getBounds(windows.get());
        EXPECT_LE(last.right(), frameBg->getBounds(windows.get()).right() + 0.5);
        EXPECT_GT(last.width, 0);
        if (aspect.width > aspect.height) {
            // Lying down there is room: each tab is (width + 84) / 8, as the bag lays it out.
            EXPECT_DOUBLE_EQ(buttons.front()->widthNumber(),
                             (bag->viewWidth() + game::ForgeEquipBagPage::TAB_OVERHANG) /
                                 double(game::ForgeEquipBagPage::TABS));
        }
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
