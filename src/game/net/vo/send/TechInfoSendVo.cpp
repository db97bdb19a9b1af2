/*
 * Ties this request to TECH_INFO; tech operations go under TECH_OPERATE instead.
 */
#include "game/net/vo/send/TechInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

TechInfoSendVo::TechInfoSendVo() : ActionSendVo(Protocol::TECH_INFO) {}

}  // namespace game
