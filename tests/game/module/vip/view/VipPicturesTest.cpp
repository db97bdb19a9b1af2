// The VIP window, its privilege pager and the level-up pop-up drawn
// offscreen as a headless run draws them, at a 4:3 and a 16:9 stage and on
// the upright phone. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "VipPanelFixture.h"
#include "game/module/vip/view/VIPHintSuspender.h"
#include "game/module/vip/view/VIPMediator.h"
#include "game/module/vip/view/VipTurnpageMediator.h"

namespace {

class VipPicturesTest : public viptest::VipPanelFixture {};

TEST_F(VipPicturesTest, TheWindowThePagerAndThePopUpAtTwoAspectClassesAndThePhone) {
    for (const citypanel::Aspect& aspect :
         {citypanel::kAspects.front(), citypanel::kAspects.back(), citypanel::kUprightPhone}) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        game::Suspend::initilize(alerts, aspect.width, aspect.height);
        vipRecord(800, uint32_t(citypanel::kNow + 26 * 3600), 4, 50);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::VIPMediator>());
        frame();
        EXPECT_GT(drawPanels(aspect, "vip-window"), 20u);
        engine::PanelManager::instance().removeAllPanel();

        auto pager = engine::Mediator::create<game::VipTurnpageMediator>();
        pager->setVipIndex(4);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(pager));
        frame();
        EXPECT_GT(drawPanels(aspect, "vip-pager"), 20u);
        engine::PanelManager::instance().removeAllPanel();

        game::VIPHintSuspender::open(3, 2);
        frame();
        EXPECT_GT(drawPanels(aspect, "vip-level-up"), 5u);
        game::Suspend::closeAll();
    }
}

}  // namespace
