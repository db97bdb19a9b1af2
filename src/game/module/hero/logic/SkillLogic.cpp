/*
 * Answers questions about skill tree nodes by looking up static table rows and comparing them with
 * the learned skills held in `SkillInfoData`. Missing table data gives null or false instead of
 * failing, so callers can ask before it is loaded.
 */
#include "game/module/hero/logic/SkillLogic.h"

#include <utility>

#include "game/common/EffectTotals.h"
#include "game/configs/database/vo/SkillCfgVo.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/SkillInfoData.h"

namespace game {

namespace {

// Nodes are ranked by their hundreds.
uint32_t rankKey(const SkillCfgVo& row) {
    // Integer division drops the last two digits: 1203 and 1207 both give 12, so the sort never
    // swaps these two with each other.
    return row.id / 100;
}

// The skill is learned at `minLevel` or above.
bool reached(uint32_t skillId, uint32_t minLevel) {
    auto learned = SkillInfoData::getInstance().getSkillVoByType(skillId);
    return learned && learned->level >= minLevel;
}

}  // namespace

SkillLogic& SkillLogic::getInstance() {
    static SkillLogic instance;
    return instance;
}

SkillLogic::Rows& SkillLogic::getNewRankArr(Rows& rows) const {
    // Written as `i + 1 < size` because `size() - 1` would wrap around on an empty list. A null
    // row is never swapped and keeps its place.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i] && rows[j] && rankKey(*rows[i]) > rankKey(*rows[j])) std::swap(rows[i], rows[j]);
    return rows;
}

std::shared_ptr<const SkillCfgVo> SkillLogic::sameRowCfgVo(uint32_t row, uint32_t col,
                                                           uint32_t skillClass) const {
    auto data = MyStaticData::current();
    if (!data) return nullptr;
    for (const auto& entry : data->skilltype)
        if (entry.row->row == row && entry.row->col == col && entry.row->skilltype == skillClass)
            return entry.row;
    return nullptr;
}

bool SkillLogic::judgePre(uint32_t skillId) const {
    auto data = MyStaticData::current();
    auto row = data ? data->skilltype.get(skillId) : nullptr;
    if (row && row->pretype1 == 0 && row->pretype2 == 0 && row->pretype3 == 0) return true;
    return judgePreLine(row.get());
}

bool SkillLogic::judgePreLine(const SkillCfgVo* row) const {
    if (!row) return false;
    if (row->pretype1 == 0) return true;
    // With a minimum of 3 and a learned level of 2 this ends in false, and the later prerequisites
    // are not looked at.
    if (!reached(row->pretype1, row->prelev1)) return false;
    if (row->pretype2 == 0) return true;
    if (!reached(row->pretype2, row->prelev2)) return false;
    if (row->pretype3 != 0 && !reached(row->pretype3, row->prelev3)) return false;
    return true;
}

double SkillLogic::getSkillTreeCommCfgVo(uint32_t skillId, uint32_t level) const {
    return EffectTotals::skillLevel(skillId, level);
}

}  // namespace game
