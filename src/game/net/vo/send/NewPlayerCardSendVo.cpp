/*
 * Ties this request to the NEW_PLAYER_CARD id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/NewPlayerCardSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

NewPlayerCardSendVo::NewPlayerCardSendVo() : ActionSendVo(Protocol::NEW_PLAYER_CARD) {}

}  // namespace game
