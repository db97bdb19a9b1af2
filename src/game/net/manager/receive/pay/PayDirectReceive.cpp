/*
 * The 5117 reader takes all its behaviour from `HeaderReceive`; construction adds none.
 */
#include "game/net/manager/receive/pay/PayDirectReceive.h"

namespace game {

PayDirectReceive::PayDirectReceive() = default;

}  // namespace game
