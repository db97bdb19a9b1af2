/*
 * Ties this request to the MINI_ITEMS id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/MiniItemsSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

MiniItemsSendVo::MiniItemsSendVo() : ActionSendVo(Protocol::MINI_ITEMS) {}

}  // namespace game
