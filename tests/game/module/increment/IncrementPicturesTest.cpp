// The buffs window drawn offscreen as a headless run draws it, at a 4:3 and
// a 16:9 stage and on the upright phone: a featured buff over the kinds, one
// of them counting down. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "game/configs/database/vo/IncrementCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/vo/ItemAddEffectVo.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/increment/view/IncrementMediator.h"

namespace {

class IncrementPicturesTest : public citypanel::CityPanelFixture {
protected:
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    std::string namesXml() const override {
        return "<names><kind1>Peace shield</kind1><kind2>Wood production</kind2><kind3>Troop attack</kind3>"
               "<about>What the buff does</about><item600020>Wood boost</item600020></names>";
    }
    void TearDown() override {
        game::IncrementData::getInstance().dataDispose();
        CityPanelFixture::TearDown();
    }
};

TEST_F(IncrementPicturesTest, FeaturedAndCountingKindsAtTwoAspectClassesAndThePhone) {
    const uint32_t sorts[][2] = {{304, 2401}, {105, 2020}, {106, 2101}};
    for (uint32_t id = 1; id <= 3; ++id) {
        game::IncrementCfgVo row;
        row.id = id;
        row.typeName = "kind" + std::to_string(id);
        row.typeDes = "about";
        row.catalog = "increment";
        row.icon = id;
        row.sort = sorts[id - 1][0];
        row.effecttype = sorts[id - 1][1];
        store->increment.add(id, row);
    }
    game::ItemCfgVo wood;
    wood.id = 600020;
    wood.name = "item600020";
    wood.des = "about";
    wood.catalog = "item";
    wood.icon = 600020;
    wood.sort = 105;
    wood.effecttype = 2020;
    addItem(wood);
    game::SystemCommCfgVo featured;
    featured.id = 16;
    featured.param = "600020";
    store->systemComm.add(16, featured);
    game::ItemAddEffectVo buff;
    buff.nItemType = 600020;
    buff.nStartTime = uint32_t(citypanel::kNow - 600);
    buff.nEndTime = uint32_t(citypanel::kNow + 3000);
    game::IncrementData::getInstance().update(buff);
    for (const citypanel::Aspect& aspect :
         {citypanel::kAspects.front(), citypanel::kAspects.back(), citypanel::kUprightPhone}) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::IncrementMediator>());
        frame();
        EXPECT_GT(drawPanels(aspect, "buffs"), 20u);
        engine::PanelManager::instance().removeAllPanel();
    }
}

}  // namespace
