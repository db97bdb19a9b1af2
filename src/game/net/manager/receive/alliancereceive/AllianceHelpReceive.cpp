/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/alliancereceive/AllianceHelpReceive.h"

namespace game {

AllianceHelpReceive::AllianceHelpReceive() = default;

}  // namespace game
