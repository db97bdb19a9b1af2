/*
 * Defines the defaulted constructor; replies run through HeaderReceive's inherited code.
 */
#include "game/net/manager/receive/alliancereceive/AllianceProfileReceive.h"

namespace game {

AllianceProfileReceive::AllianceProfileReceive() = default;

}  // namespace game
