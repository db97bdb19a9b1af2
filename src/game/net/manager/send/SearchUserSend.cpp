/*
 * Note the pairing: the `PLAYER_SEARCH` request, 5084, is laid out by `SearchUserSendVo`.
 */
#include "game/net/manager/send/SearchUserSend.h"

#include "game/net/vo/send/SearchUserSendVo.h"

namespace game {

SearchUserSend::SearchUserSend() : FieldsSend(SearchUserSendVo().layout()) {}

}  // namespace game
