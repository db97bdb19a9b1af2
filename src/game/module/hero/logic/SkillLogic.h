#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class SkillCfgVo;

// The rules both skill trees share, over the "skilltype" and
// "skilltreecomm" tables and the learned skills: the order of the nodes,
// whether a node's prerequisites are met, the node at a grid place and the
// bonus of a level. It keeps no state of its own.
class SkillLogic {
public:
    using Rows = std::vector<std::shared_ptr<const SkillCfgVo>>;

    static SkillLogic& getInstance();

    // Reorders `rows` in place so that id / 100 never falls (an exchange
    // sort, so rows already in id order stay as they are); returns `rows`.
    Rows& getNewRankArr(Rows& rows) const;
    // The first skill row at that grid place of that tree (`skilltype`), or null.
    std::shared_ptr<const SkillCfgVo> sameRowCfgVo(uint32_t row, uint32_t col, uint32_t skillClass) const;
    // True for a skill without prerequisites; else `judgePreLine` of its row
    // (false without a row).
    bool judgePre(uint32_t skillId) const;
    // Whether the row's prerequisites are met. An empty first prerequisite
    // ends the check as met, as does an empty second one after a met first;
    // a prerequisite is met by a learned skill at its minimum level or above
    // (never by a skill not learned, even for minimum 0). False without a row.
    bool judgePreLine(const SkillCfgVo* row) const;
    // The bonus in percent points of one skill at one level (0 at level 0).
    double getSkillTreeCommCfgVo(uint32_t skillId, uint32_t level) const;

private:
    SkillLogic() = default;
};

}  // namespace game
