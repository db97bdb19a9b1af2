/*
 * Ties the search request to its protocol id; the reader's constructor is the default.
 */
#include "game/module/chat/net/SearchUser.h"

#include "game/net/core/Protocol.h"

namespace game {

SearchUserSendVo::SearchUserSendVo() : ActionSendVo(Protocol::PLAYER_SEARCH) {}

SearchUserRecive::SearchUserRecive() = default;

}  // namespace game
