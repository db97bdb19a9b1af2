/*
 * Binds the columns of a skill row to its fields and turns the packed link text into lists of
 * numbers when asked.
 */
#include "game/configs/database/vo/SkillCfgVo.h"

#include "game/configs/database/ConfigTextList.h"
#include "game/configs/database/RowFields.h"

namespace game {

const FieldTable& SkillCfgVo::fieldTable() const {
    // typeid is a C++ keyword, so the member is typeid_ and its column name is spelled out by
    // hand.
    return rowFields<
        CFG_FIELD(SkillCfgVo, id), RowField<&SkillCfgVo::typeid_, "typeid">, CFG_FIELD(SkillCfgVo, name),
        CFG_FIELD(SkillCfgVo, catalog), CFG_FIELD(SkillCfgVo, icon), CFG_FIELD(SkillCfgVo, skilltype),
        CFG_FIELD(SkillCfgVo, spendpoint), CFG_FIELD(SkillCfgVo, effecttype),
        CFG_FIELD(SkillCfgVo, effectvalue), CFG_FIELD(SkillCfgVo, pretype1), CFG_FIELD(SkillCfgVo, prelev1),
        CFG_FIELD(SkillCfgVo, pretype2), CFG_FIELD(SkillCfgVo, prelev2), CFG_FIELD(SkillCfgVo, pretype3),
        CFG_FIELD(SkillCfgVo, prelev3), CFG_FIELD(SkillCfgVo, des), CFG_FIELD(SkillCfgVo, showtype),
        CFG_FIELD(SkillCfgVo, row), CFG_FIELD(SkillCfgVo, col), CFG_FIELD(SkillCfgVo, arrows),
        CFG_FIELD(SkillCfgVo, maxlevel)>();
}

std::vector<std::vector<uint32_t>> SkillCfgVo::lines() const {
    // Split first at commas, then at underscores: "1_2,3_4" gives {1, 2} and {3, 4}.
    return ConfigTextList::lists(arrows, ',', '_');
}

}  // namespace game
