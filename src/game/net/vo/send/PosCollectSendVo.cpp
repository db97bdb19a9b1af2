/*
 * Ties this request to POS_COLLECT, an id separate from RESOURCE_COLLECT.
 */
#include "game/net/vo/send/PosCollectSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

PosCollectSendVo::PosCollectSendVo() : ActionSendVo(Protocol::POS_COLLECT) {}

}  // namespace game
