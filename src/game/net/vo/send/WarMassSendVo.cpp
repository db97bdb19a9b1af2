/*
 * Ties this request to the WAR_MASS id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/WarMassSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

WarMassSendVo::WarMassSendVo() : ActionSendVo(Protocol::WAR_MASS) {}

}  // namespace game
