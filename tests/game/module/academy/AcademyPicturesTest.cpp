// Pictures of the research views over the sample UI pack, at a 4:3 and a
// 16:9 stage: a tree with links of every shape, open and under its cover,
// a node's pop-up below and at its maximum, and the research level panel
// in each of its four show types. Set SARNHOLT_TEST_SHOTS to a folder to
// keep them.

#include <gtest/gtest.h>

#include "AcademyFixture.h"
#include "game/module/academy/view/AcademyUplevMeditor.h"
#include "game/module/academy/view/AcdemyDeatilItem.h"
#include "game/module/academy/view/AcdemyDeatilMediator.h"
#include "game/module/academy/view/AcdemyDeatilPage.h"
#include "game/module/academy/view/AcdemyDeatilSkin.h"
#include "game/module/academy/view/AcdemyListItem.h"

namespace {

class AcademyPicturesTest : public academytest::AcademyFixture {};

TEST_F(AcademyPicturesTest, TheTreeItsPopUpAndEachShowTypeOfThePanel) {
    // Category 4: three roots, a node fed by all three, a far link that drops, a row pair.
    tech(401, 4, 1, 1, 0);
    tech(402, 4, 1, 2, 0);
    tech(403, 4, 1, 3, 0);
    tech(404, 4, 2, 2, 0, 402, "1_1,1_2,1_3");
    tech(405, 4, 3, 1, 0, 401, "1_1");
    tech(406, 4, 3, 3, 0, 404, "2_2,x");
    tech(407, 4, 3, 2, 0, 405, "3_1");
    researched(401, 3);
    researched(402, 1);
    researched(404, 2);
    for (const char* code : {"43", "169"}) {
        const citypanel::Aspect* aspect = &citypanel::kAspects.back();
        for (const auto& each : citypanel::kAspects)
            if (std::string(each.code) == code) aspect = &each;
        SCOPED_TRACE(aspect->code);
        useAspect(*aspect);
        game::Suspend::initilize(alerts, aspect->width, aspect->height);
        const auto shoot = [&](const std::string& name) {
            frame();
            EXPECT_GT(drawPanels(*aspect, name), 20u) << name;
        };
        for (bool closed : {false, true}) {
            game::AcdemyListItem::openTree(4, closed);
            shoot(closed ? "research-tree-closed" : "research-tree");
            engine::PanelManager::instance().removeAllPanel();
        }
        game::AcdemyListItem::openTree(4, false);
        auto tree = openPanel<game::AcdemyDeatilMediator>();
        ASSERT_TRUE(tree);
        auto& page = *tree->treeView()->page();
        for (uint32_t id : {404u, 401u}) {
            for (const auto& node : page.nodes())
                if (node->techId() == id) page.openNode(*node);
            shoot(id == 401 ? "research-popup-max" : "research-popup");
            game::Suspend::closeAll();
        }
        engine::PanelManager::instance().removeAllPanel();
        struct Show {
            const char* name;
            uint32_t tech;
            uint32_t wood;
            bool running;
        };
        for (const Show& show :
             {Show{"research-panel-1-unmet", 407, 0, false}, Show{"research-panel-2-short", 405, 5000, false},
              Show{"research-panel-3-all", 405, 200, false},
              Show{"research-panel-4-running", 404, 200, true}}) {
            game::TimeQueueData::getInstance().timeList()->clear();
            level(show.tech, show.running ? 2 : 1).spendwood = show.wood;
            level(show.tech, show.running ? 2 : 1).spendfood = 100;
            if (show.running) {
                researched(404, 2, 1);
                research(404, 2, 400);
            }
            auto stored = game::TechInfoData::getInstance().getItem(show.tech);
            game::TechItemVo record = stored ? *stored : game::TechItemVo{};
            record.id = show.tech;
            if (show.running) record.level = 1;
            auto panel = engine::Mediator::create<game::AcademyUplevMeditor>();
            panel->setTechItemData(record);
            engine::Pools::eventDispatcher->dispatchEventWith(
                game::ViewManager::ADD_PANEL, false, std::static_pointer_cast<engine::Mediator>(panel));
            frame(1.1);
            shoot(show.name);
            engine::PanelManager::instance().removeAllPanel();
            if (show.running) researched(404, 2, 0);
        }
    }
}

}  // namespace
