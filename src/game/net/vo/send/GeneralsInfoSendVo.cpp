/*
 * Ties this request to GENERALS_INFO, not GENERALS_LIST, which has its own record.
 */
#include "game/net/vo/send/GeneralsInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

GeneralsInfoSendVo::GeneralsInfoSendVo() : ActionSendVo(Protocol::GENERALS_INFO) {}

}  // namespace game
