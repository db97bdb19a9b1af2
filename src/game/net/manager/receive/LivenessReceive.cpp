/*
 * Defaulted, because this reader brings no fields of its own.
 */
#include "game/net/manager/receive/LivenessReceive.h"

namespace game {

LivenessReceive::LivenessReceive() = default;

}  // namespace game
