/*
 * Ties this request to the REBEL_ARMY id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/RebelArmySendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

RebelArmySendVo::RebelArmySendVo() : ActionSendVo(Protocol::REBEL_ARMY) {}

}  // namespace game
