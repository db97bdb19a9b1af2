#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"

namespace game {

// Turns a battle report's troop lines into (troop type, troops left) pairs.
class CheckPointWarLogic {
public:
    using Pair = std::array<uint32_t, 2>;

    static CheckPointWarLogic& getInstance();
    // One pair per line, in line order; dead beyond the count before the fight leave 0, not a wrapped count.
    std::vector<Pair> changeWarArmyVec(const std::array<CheckPointWarArmyVo, 4>& lines) const;

private:
    CheckPointWarLogic() = default;
};

}  // namespace game
