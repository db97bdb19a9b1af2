/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/alliancereceive/AllianceMemberInfoReceive.h"

namespace game {

AllianceMemberInfoReceive::AllianceMemberInfoReceive() = default;

}  // namespace game
