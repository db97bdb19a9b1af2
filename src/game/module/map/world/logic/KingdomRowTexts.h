#pragma once

#include <string>

#include "game/data/vo/map/ServerListVo.h"

namespace game {

// The lines the kingdom rows of the list and of the war panel share: the
// governing alliance and the king, `no` when empty; and what every enabled
// kingdom button does.
class KingdomRowTexts {
public:
    static std::string alliance(const ServerListVo& kingdom);
    static std::string king(const ServerListVo& kingdom);
    // Puts the kingdom on view, moves the camera to its holy point (also when
    // it was already on view) and closes every panel.
    static void enter(const ServerListVo& kingdom);
};

}  // namespace game
