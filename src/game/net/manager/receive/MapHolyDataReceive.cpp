/*
 * Creating the reader has no hand-written side effects here.
 */
#include "game/net/manager/receive/MapHolyDataReceive.h"

namespace game {

MapHolyDataReceive::MapHolyDataReceive() = default;

}  // namespace game
