/*
 * Ties this request to GENERALS_LIST, not GENERALS_INFO, which has its own record.
 */
#include "game/net/vo/send/GeneralsListSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

GeneralsListSendVo::GeneralsListSendVo() : ActionSendVo(Protocol::GENERALS_LIST) {}

}  // namespace game
