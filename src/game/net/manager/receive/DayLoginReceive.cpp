/*
 * The class adds no fields, so its constructor is defaulted.
 */
#include "game/net/manager/receive/DayLoginReceive.h"

namespace game {

DayLoginReceive::DayLoginReceive() = default;

}  // namespace game
