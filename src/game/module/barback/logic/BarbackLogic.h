#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class ArmyRestrainCfgVo;
class ArmyTypeCfgVo;

// The troops' rules over the "armyType" and "armyRestrain" tables that the
// barracks screens and the other troop views share: the row of a type, its
// kind, the training cost cut the player's attributes give it, its picture
// and the counter texts of the training pop-ups.
class BarbackLogic {
public:
    static BarbackLogic& getInstance();

    // The "armyType" row whose `id` is `armyType`, or null.
    std::shared_ptr<const ArmyTypeCfgVo> getArmyTypeCfgVoByType(uint32_t armyType) const;
    // The row exists and is of the kind asked: a wall unit (category 4)
    // exactly when `isDef`, and tactical (function type 2) exactly when
    // `isTactical`, ordinary (function type 1) otherwise.
    bool isType(uint32_t armyType, bool isTactical = false, bool isDef = false) const;
    // The training cost cut in basis points of a type of that `level` (1 to 4)
    // and category (`original_type`): the player's attribute 46 (infantry),
    // 50 (cavalry), 54 (ranged) or 58 (siege works) + level - 1. Wall units,
    // other categories or levels, and an attribute the server never sent give 0.
    uint32_t getCostDownByLevel(uint32_t level, uint32_t originalType) const;
    // The picture of a type's row, "" when its address is refused.
    std::string getArmyUrl(const ArmyTypeCfgVo& row) const;

    // The "armyRestrain" row of an army type (keyed by the type's id), or null.
    std::shared_ptr<const ArmyRestrainCfgVo> getRestrainCfgVoByType(uint32_t armyType) const;
    // `prefix` followed by the category words of the row's three slots of
    // `stem` ("restraintype": what the type counters, "berestraintype": what
    // counters it), joined by `separator`; the text `no` when no slot is set
    // or there is no row.
    std::string getSTypeDes(const std::string& prefix, const ArmyRestrainCfgVo* row,
                            const std::string& separator, const std::string& stem) const;

private:
    BarbackLogic() = default;
};

}  // namespace game
