#include "game/net/vo/receive/HintReceiveVo.h"

#include "game/net/core/Protocol.h"

namespace game {

HintReceiveVo::HintReceiveVo() : ReceiveVo(Protocol::GAME_HINT) {}

}  // namespace game
