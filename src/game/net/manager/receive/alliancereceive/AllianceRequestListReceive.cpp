/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/alliancereceive/AllianceRequestListReceive.h"

namespace game {

AllianceRequestListReceive::AllianceRequestListReceive() = default;

}  // namespace game
