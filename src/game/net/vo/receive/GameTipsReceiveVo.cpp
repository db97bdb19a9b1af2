#include "game/net/vo/receive/GameTipsReceiveVo.h"

#include "game/net/core/Protocol.h"

namespace game {

GameTipsReceiveVo::GameTipsReceiveVo() : ReceiveVo(Protocol::GAME_TIPS) {}

}  // namespace game
