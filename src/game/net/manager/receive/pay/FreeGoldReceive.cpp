/*
 * The 5119 reader is `HeaderReceive` under its own type, with nothing added.
 */
#include "game/net/manager/receive/pay/FreeGoldReceive.h"

namespace game {

FreeGoldReceive::FreeGoldReceive() = default;

}  // namespace game
