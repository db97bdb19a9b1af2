/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/alliancereceive/AllianceMainReceive.h"

namespace game {

AllianceMainReceive::AllianceMainReceive() = default;

}  // namespace game
