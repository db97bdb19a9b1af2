#include "game/module/watchTower/net/WatchMarchDetail.h"

#include "game/net/core/Protocol.h"

namespace game {

WatchMarchDetailReceiveVo::WatchMarchDetailReceiveVo() : ReceiveVo(Protocol::WATCH_MARCH_DETAIL) {}

WatchMarchDetailReceive::WatchMarchDetailReceive() = default;

}  // namespace game
