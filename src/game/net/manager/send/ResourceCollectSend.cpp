/*
 * The 5234 layout is read from a temporary `ResourceCollectSendVo` before the base constructor
 * runs.
 */
#include "game/net/manager/send/ResourceCollectSend.h"

#include "game/net/vo/send/ResourceCollectSendVo.h"

namespace game {

ResourceCollectSend::ResourceCollectSend() : FieldsSend(ResourceCollectSendVo().layout()) {}

}  // namespace game
