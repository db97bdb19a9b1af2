#pragma once

// Skill trees of the shapes the connector rules serve, for the tests and the
// gallery: a hero tree of two, two and three nodes and a monster tree of one,
// two and one, joined as the configuration joins them, with a hero portrait
// and two groups of the property sheet.

#include <string>

#include "game/configs/database/vo/HeroIconCfgVo.h"
#include "game/configs/database/vo/HeroPropertyCfgVo.h"
#include "game/configs/database/vo/ModeCfgVo.h"
#include "game/configs/database/vo/SkillCfgVo.h"
#include "game/data/MyStaticData.h"

namespace herotest {

inline void addSkillRow(game::MyStaticData& store, uint32_t id, uint32_t skillClass, uint32_t row,
                        uint32_t col, const std::string& arrows, uint32_t pre = 0) {
    game::SkillCfgVo vo;
    vo.id = id;
    vo.skilltype = skillClass;
    vo.row = row;
    vo.col = col;
    vo.arrows = arrows;
    vo.maxlevel = 3;
    vo.pretype1 = pre;
    vo.prelev1 = 1;
    vo.catalog = "skill";
    vo.icon = id;
    vo.name = "skillName" + std::to_string(id);
    vo.des = "skillDes" + std::to_string(id);
    store.skilltype.add(id, vo);
}

// Portrait 1 with its standing model as the sample app draws it (model 9001,
// whose idle frames stand on their pivot at the feet).
inline void addSampleHero(game::MyStaticData& store) {
    game::HeroIconCfgVo icon;
    icon.id = 1;
    icon.mode = 9001;
    icon.catalog = "hero";
    icon.icon = 1;
    store.heroIcon.add(1, icon);
    game::ModeCfgVo model;
    model.id = 900101;
    model.pivotX = 100;
    model.pivotY = 196;
    model.fps = 4;
    model.loop = 1;
    store.mode.add(model.id, model);
}

inline void addSampleSkillRows(game::MyStaticData& store) {
    addSkillRow(store, 3001, 1, 1, 1, "");
    addSkillRow(store, 3002, 1, 1, 2, "");
    addSkillRow(store, 3003, 1, 2, 1, "1_1", 3001);
    addSkillRow(store, 3004, 1, 2, 2, "1_1,1_2", 3002);
    addSkillRow(store, 3005, 1, 3, 1, "2_1", 3003);
    addSkillRow(store, 3006, 1, 3, 2, "2_2", 3004);
    addSkillRow(store, 3007, 1, 3, 3, "2_2", 3004);
    addSkillRow(store, 4001, 2, 1, 1, "");
    addSkillRow(store, 4002, 2, 2, 1, "1_1", 4001);
    addSkillRow(store, 4003, 2, 2, 2, "1_1", 4001);
    addSkillRow(store, 4004, 2, 3, 2, "2_1,2_2", 4002);
    addSampleHero(store);
    // Two groups of the property sheet: a plain-number line and percentage lines.
    const struct {
        uint32_t id, typeId, effect, showValue;
    } lines[] = {{1, 1, 2125, 1}, {2, 1, 2126, 0}, {3, 2, 2127, 0}, {4, 2, 2075, 0}};
    for (const auto& line : lines) {
        game::HeroPropertyCfgVo row;
        row.id = line.id;
        row.typeId = line.typeId;
        row.effect = line.effect;
        row.showValue = line.showValue;
        row.name = "propName" + std::to_string(line.id);
        row.typeName = "propGroup" + std::to_string(line.typeId);
        store.heroProperty.add(row.id, row);
    }
}

}  // namespace herotest
