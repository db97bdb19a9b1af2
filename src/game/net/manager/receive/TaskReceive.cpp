/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/TaskReceive.h"

namespace game {

TaskReceive::TaskReceive() = default;

}  // namespace game
