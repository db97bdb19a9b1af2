// The VIP views over the sample UI pack and the sample texts, on the city
// panels' fixture: a VIP table of ten levels whose level L needs 100 x L
// points to go on (thresholds 0, 100, 300, 600 ...), every privilege of a
// level worth L, and the VIP views' hooks registered.
#pragma once

#include <memory>
#include <string>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/VIPData.h"
#include "game/data/vo/VipVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IVip.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/city/panel/PanelFinger.h"
#include "game/module/item/view/ItemPanels.h"
#include "game/module/vip/view/VipPanels.h"

namespace viptest {

class VipPanelFixture : public citypanel::CityPanelFixture {
protected:
    static constexpr uint32_t LEVELS = 10;

    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        engine::ButtonCoolDownManager::resetForTests();
        game::ItemPanels::registerPanels();
        game::VipPanels::registerPanels();
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        for (uint32_t level = 1; level <= LEVELS; ++level) vipRow(level, level);
    }
    void TearDown() override {
        game::VIPLogic::getInstance().setLevelUpView({});
        game::VIPData::getInstance().dataDispose();
        engine::ButtonCoolDownManager::resetForTests();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }

    // The row of a level with every privilege worth `worth` (0: none).
    void vipRow(uint32_t level, uint32_t worth) {
        game::VipCfgVo row;
        row.id = row.lev = level;
        row.catalog = "vip";
        row.icon = std::to_string(level);
        row.exp = 100 * level;
        for (uint32_t* field :
             {&row.addspeedbuild, &row.addspeedfood,  &row.addspeedwood,    &row.addspeedstone,
              &row.addspeedmine,  &row.addspeedmoney, &row.normaltaskcount, &row.uniontaskcount,
              &row.viptaskcount,  &row.addarmyspeed,  &row.addforgespeed,   &row.addarmyattack,
              &row.addarmydef,    &row.addarmylife,   &row.autonormaltask,  &row.autouniontask,
              &row.nameeffect,    &row.buildQueue,    &row.techQueue,       &row.armyQueue})
            *field = worth;
        store->vip.add(level, row);
    }
    // The VIP reply as the reader stores it: points, end time, login days, tomorrow's points.
    static void vipRecord(uint32_t points, uint32_t endTime, uint32_t days = 4, uint32_t tomorrow = 50) {
        game::VipVo vo;
        vo.nParam1 = endTime;
        vo.nParam2 = points;
        vo.nParam4 = days;
        vo.nParam5 = tomorrow;
        game::VIPData::getInstance().addVipvo(vo);
    }
    static void vipChanged() { game::InterFaceManager::getInstance().update(&game::IVip::update); }
    citypanel::PanelFinger finger() {
        return citypanel::PanelFinger(windows, alerts, [this] { frame(); });
    }
};

}  // namespace viptest
