#include "game/module/map/world/net/ServerGroupScore.h"

#include "game/net/core/Protocol.h"

namespace game {

ServerGroupScoreSendVo::ServerGroupScoreSendVo() : ActionSendVo(Protocol::SERVER_GROUP_SCORE) {}

ServerGroupScoreReceive::ServerGroupScoreReceive() = default;

}  // namespace game
