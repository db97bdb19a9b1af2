/*
 * Ties this request to PLAYER_SEARCH; the class says user, the protocol player.
 */
#include "game/net/vo/send/SearchUserSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

SearchUserSendVo::SearchUserSendVo() : ActionSendVo(Protocol::PLAYER_SEARCH) {}

}  // namespace game
