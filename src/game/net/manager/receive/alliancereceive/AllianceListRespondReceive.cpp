/*
 * Defines the defaulted constructor out of line, with no setup of its own.
 */
#include "game/net/manager/receive/alliancereceive/AllianceListRespondReceive.h"

namespace game {

AllianceListRespondReceive::AllianceListRespondReceive() = default;

}  // namespace game
