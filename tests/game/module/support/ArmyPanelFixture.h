#pragma once

// The barracks', walls' and hospital's panels over the city panels' fixture:
// army rows named and pictured alike, their counters, and the army stores
// (troops and traps held, wounded troops and damaged traps, research), all
// emptied after each test. Each test sets the costs and times its rows need.

#include <cstdint>
#include <memory>
#include <string>

#include "../city/panel/CityPanelFixture.h"
#include "game/configs/database/vo/ArmyRestrainCfgVo.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/vo/ArmyInfoVo.h"
#include "game/data/vo/CureRepairInfoVo.h"
#include "game/data/vo/TechItemVo.h"

namespace armypanel {

class ArmyPanelFixture : public citypanel::CityPanelFixture {
protected:
    void TearDown() override {
        game::CureRepairData::getInstance().dataDispose();
        game::ArmyInfoData::getInstance().dataDispose();
        game::TechInfoData::getInstance().dataDispose();
        CityPanelFixture::TearDown();
    }
    // A row of that kind (`original_type`) and use (`function_type`), named
    // "buildName<id>" with the picture army/<id>, an upkeep of 2, waiting for
    // `research` when not 0.
    game::ArmyTypeCfgVo& army(uint32_t id, uint32_t original, uint32_t function = 0, uint32_t research = 0) {
        game::ArmyTypeCfgVo row;
        row.id = id;
        row.name = "buildName" + std::to_string(id);
        row.catalog = "army";
        row.icon = id;
        row.original_type = original;
        row.function_type = function;
        row.pretechtype = research;
        row.military = 2;
        store->armyType.add(id, row);
        return const_cast<game::ArmyTypeCfgVo&>(*store->armyType.get(id));
    }
    // What the type counters (first and third kinds) and what counters it (second kind).
    void restrain(uint32_t id, uint32_t first, uint32_t third, uint32_t beatenBySecond) {
        game::ArmyRestrainCfgVo row;
        row.type = id;
        row.restraintype1 = first;
        row.restraintype3 = third;
        row.berestraintype2 = beatenBySecond;
        store->armyRestrain.add(id, row);
    }
    static void held(uint32_t id, int32_t count) {
        game::ArmyInfoData::getInstance().updateArmy(std::make_shared<game::ArmyInfoVo>(id, count));
    }
    // Wounded troops or damaged traps of a type, `recovering` of them under way.
    static void damaged(uint32_t id, int32_t count, uint32_t recovering = 0) {
        game::CureRepairData::getInstance().cureRepairList().push_back(
            std::make_shared<game::CureRepairInfoVo>(id, count, recovering));
    }
    static void research(uint32_t id, uint32_t level = 1, uint32_t status = 0) {
        auto vo = std::make_shared<game::TechItemVo>();
        vo->id = id;
        vo->level = level;
        vo->status = status;
        game::TechInfoData::getInstance().createTechList().push_back(vo);
    }
};

}  // namespace armypanel
