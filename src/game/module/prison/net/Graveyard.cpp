/*
 * Gives the graveyard request record its protocol number when it is built.
 */
#include "game/module/prison/net/Graveyard.h"

#include "game/net/core/Protocol.h"

namespace game {

GraveyardSendVo::GraveyardSendVo() : ActionSendVo(Protocol::GRAVEYARD_INFO) {}

GraveyardReceive::GraveyardReceive() = default;

}  // namespace game
