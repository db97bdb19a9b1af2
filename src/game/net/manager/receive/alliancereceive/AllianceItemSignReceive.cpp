/*
 * Defines the defaulted constructor; reading is inherited unchanged from HeaderReceive.
 */
#include "game/net/manager/receive/alliancereceive/AllianceItemSignReceive.h"

namespace game {

AllianceItemSignReceive::AllianceItemSignReceive() = default;

}  // namespace game
