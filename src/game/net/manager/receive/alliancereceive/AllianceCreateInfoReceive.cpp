/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/alliancereceive/AllianceCreateInfoReceive.h"

namespace game {

AllianceCreateInfoReceive::AllianceCreateInfoReceive() = default;

}  // namespace game
