/*
 * Ties this request to the GRAVEYARD_INFO id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/GraveyardSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

GraveyardSendVo::GraveyardSendVo() : ActionSendVo(Protocol::GRAVEYARD_INFO) {}

}  // namespace game
