#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class ArmyRestrainCfgVo;

// The barracks' rules over the army tables; here the counter texts of the
// training pop-ups, from the "armyRestrain" rows.
class BarbackLogic {
public:
    static BarbackLogic& getInstance();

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
