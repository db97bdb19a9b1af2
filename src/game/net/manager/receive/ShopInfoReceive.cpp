/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/ShopInfoReceive.h"

namespace game {

ShopInfoReceive::ShopInfoReceive() = default;

}  // namespace game
