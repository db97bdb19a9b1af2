/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/PosCollectInfoReceive.h"

namespace game {

PosCollectInfoReceive::PosCollectInfoReceive() = default;

}  // namespace game
