/*
 * Only the defaulted constructor lives here; it runs no extra code.
 */
#include "game/net/manager/receive/WatchMarchDetailReceive.h"

namespace game {

WatchMarchDetailReceive::WatchMarchDetailReceive() = default;

}  // namespace game
