#include "game/module/activitys/net/ActivityInfo.h"

namespace game {

ActivityInfoReceive::ActivityInfoReceive() = default;

}  // namespace game
