/*
 * Only the defaulted constructor lives here; it runs no extra code.
 */
#include "game/net/manager/receive/activity/TaskComReceive.h"

namespace game {

TaskComReceive::TaskComReceive() = default;

}  // namespace game
