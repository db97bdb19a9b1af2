// The forge window: which page each type shows under which title, and the
// equipment list asked for once before the pages that need it.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "ForgeViewFixture.h"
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
        EXPECT_EQ(page ? &typeid(*page) : nullptr, c.page);
        size_t lists = 0;
        for (const auto& [protocol, action] : requests(server, c.listRequests))
            lists += protocol == 5032 && action == 1;
        EXPECT_EQ(lists, c.listRequests);
        engine::PanelManager::instance().removeAllPanel();
    }
}

}  // namespace
