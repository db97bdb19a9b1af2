/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/activity/ActivityRankReceive.h"

namespace game {

ActivityRankReceive::ActivityRankReceive() = default;

}  // namespace game
