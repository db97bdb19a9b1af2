/*
 * Ties this request to the CHECKPOINT_INFO id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/CheckPointSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

CheckPointSendVo::CheckPointSendVo() : ActionSendVo(Protocol::CHECKPOINT_INFO) {}

}  // namespace game
