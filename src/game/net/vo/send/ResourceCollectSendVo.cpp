/*
 * Ties this request to RESOURCE_COLLECT, an id separate from POS_COLLECT.
 */
#include "game/net/vo/send/ResourceCollectSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ResourceCollectSendVo::ResourceCollectSendVo() : ActionSendVo(Protocol::RESOURCE_COLLECT) {}

}  // namespace game
