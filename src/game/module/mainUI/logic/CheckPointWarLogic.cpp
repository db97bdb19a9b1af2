/*
 * Boils a fight's four army lines down to id and survivors, keeping no state between calls.
 */
#include "game/module/mainUI/logic/CheckPointWarLogic.h"

namespace game {

CheckPointWarLogic& CheckPointWarLogic::getInstance() {
    static CheckPointWarLogic instance;
    return instance;
}

std::vector<CheckPointWarLogic::Pair> CheckPointWarLogic::changeWarArmyVec(
    const std::array<CheckPointWarArmyVo, 4>& lines) const {
    std::vector<Pair> pairs;
    // An old count of 100 with 30 dead gives 70; 30 with 100 dead gives 0.
    for (const CheckPointWarArmyVo& line : lines)
        pairs.push_back({line.nArmyID, line.nOldNum > line.nDeadNum ? line.nOldNum - line.nDeadNum : 0});
    return pairs;
}

}  // namespace game
