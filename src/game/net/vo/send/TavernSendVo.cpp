/*
 * Ties this request to the TAVERN id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/TavernSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

TavernSendVo::TavernSendVo() : ActionSendVo(Protocol::TAVERN) {}

}  // namespace game
