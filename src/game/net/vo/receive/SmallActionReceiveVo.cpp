#include "game/net/vo/receive/SmallActionReceiveVo.h"

#include "game/net/core/Protocol.h"

namespace game {

SmallActionReceiveVo::SmallActionReceiveVo() : ReceiveVo(Protocol::SMALL_ACTION) {}

}  // namespace game
