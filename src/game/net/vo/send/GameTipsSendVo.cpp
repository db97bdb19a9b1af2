/*
 * Ties this request to the GAME_TIPS id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/GameTipsSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

GameTipsSendVo::GameTipsSendVo() : ActionSendVo(Protocol::GAME_TIPS) {}

}  // namespace game
