/*
 * Supplies the defaulted constructor; the class overrides nothing of HeaderReceive.
 */
#include "game/net/manager/receive/alliancereceive/AllianceListReceive.h"

namespace game {

AllianceListReceive::AllianceListReceive() = default;

}  // namespace game
