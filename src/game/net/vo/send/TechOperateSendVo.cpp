/*
 * Ties this request to TECH_OPERATE; tech information goes under TECH_INFO instead.
 */
#include "game/net/vo/send/TechOperateSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

TechOperateSendVo::TechOperateSendVo() : ActionSendVo(Protocol::TECH_OPERATE) {}

}  // namespace game
