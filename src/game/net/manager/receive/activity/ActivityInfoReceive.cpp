/*
 * Defines the defaulted constructor out of line, with no setup of its own.
 */
#include "game/net/manager/receive/activity/ActivityInfoReceive.h"

namespace game {

ActivityInfoReceive::ActivityInfoReceive() = default;

}  // namespace game
