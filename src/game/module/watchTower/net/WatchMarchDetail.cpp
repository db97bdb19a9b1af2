#include "game/module/watchTower/net/WatchMarchDetail.h"

namespace game {

WatchMarchDetailReceive::WatchMarchDetailReceive() = default;

}  // namespace game
