/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/activity/ActivityTimeReceive.h"

namespace game {

ActivityTimeReceive::ActivityTimeReceive() = default;

}  // namespace game
