/*
 * A defaulted constructor is enough, as the class has no fields.
 */
#include "game/net/manager/receive/CheckPointReceive.h"

namespace game {

CheckPointReceive::CheckPointReceive() = default;

}  // namespace game
