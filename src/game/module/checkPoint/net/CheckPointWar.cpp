#include "game/module/checkPoint/net/CheckPointWar.h"

namespace game {

CheckPointWarReceive::CheckPointWarReceive() = default;

}  // namespace game
