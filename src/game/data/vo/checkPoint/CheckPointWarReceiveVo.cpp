/*
 * Joins stage and battle second: stage 1003 at second 500 gives "1003&500".
 */
#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"

namespace game {

std::string CheckPointWarReceiveVo::key() const {
    return std::to_string(nPassType) + "&" + std::to_string(nFightTime);
}

}  // namespace game
