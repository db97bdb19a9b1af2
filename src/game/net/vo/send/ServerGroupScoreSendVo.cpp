/*
 * Ties this request to the SERVER_GROUP_SCORE id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/ServerGroupScoreSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ServerGroupScoreSendVo::ServerGroupScoreSendVo() : ActionSendVo(Protocol::SERVER_GROUP_SCORE) {}

}  // namespace game
