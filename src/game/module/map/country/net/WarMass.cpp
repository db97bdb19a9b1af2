/*
 * Gives the request its protocol number; the reader adds no handling here.
 */
#include "game/module/map/country/net/WarMass.h"

#include "game/net/core/Protocol.h"

namespace game {

WarMassSendVo::WarMassSendVo() : ActionSendVo(Protocol::WAR_MASS) {}

WarMassReceive::WarMassReceive() = default;

}  // namespace game
