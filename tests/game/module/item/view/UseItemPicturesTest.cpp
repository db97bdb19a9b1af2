// The item-use panel drawn offscreen as a headless run draws it, at a 4:3
// and a 16:9 stage: a building job's speed-ups with the free finish, offers
// and a held stack under the countdown, and the goods of a resource under
// its amount line. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "UseItemPanelFixture.h"
#include "runtime/display/Stage.h"

namespace {

class UseItemPicturesTest : public useitem::UseItemPanelFixture {
protected:
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        EXPECT_GT(drawPanels(aspect, name), 20u) << name;
    }
};

TEST_F(UseItemPicturesTest, SpeedUpsAndResourceGoodsAtTwoAspectClasses) {
    offer(400001, 5, 10);
    offer(400002, 480, 900);
    stack(77, 400003, 15, 3);
    auto& wood = itemRow(30002, 101, 104);
    wood.subType = 2;
    stack(88, 30002, 1000, 7);
    offer(30002, 10000, 120);
    for (const citypanel::Aspect& aspect : {citypanel::kAspects.front(), citypanel::kAspects.back()}) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        game::TimeQueueData::getInstance().setTimeList({});
        auto panel = speedUp(job(1001, 1000, 300));
        ASSERT_TRUE(panel);
        frame();
        shoot(aspect, "use-item-speed-up");
        engine::PanelManager::instance().removeAllPanel();

        game::CityData::player->wood = 300;
        const auto line = header(4, "{0}/500", "wood", "img_wood");
        open(engine::Mediator::create<game::UseItemMediator>(101, 104u, std::nullopt,
                                                             game::UseItemMediator::UseFunc{}, line));
        frame();
        shoot(aspect, "use-item-resource");
        engine::PanelManager::instance().removeAllPanel();
    }
}

}  // namespace
