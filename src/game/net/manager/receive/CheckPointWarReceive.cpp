/*
 * Holds just the defaulted constructor, with no custom setup code.
 */
#include "game/net/manager/receive/CheckPointWarReceive.h"

namespace game {

CheckPointWarReceive::CheckPointWarReceive() = default;

}  // namespace game
