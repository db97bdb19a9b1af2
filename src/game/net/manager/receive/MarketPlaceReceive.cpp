/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/MarketPlaceReceive.h"

namespace game {

MarketPlaceReceive::MarketPlaceReceive() = default;

}  // namespace game
