/*
 * Ties this request to the VIP_INFO id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/VIPSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

VIPSendVo::VIPSendVo() : ActionSendVo(Protocol::VIP_INFO) {}

}  // namespace game
