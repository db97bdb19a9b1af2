#include "game/module/map/country/net/PosCollectInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

PosCollectSendVo::PosCollectSendVo() : ActionSendVo(Protocol::POS_COLLECT) {}

PosCollectInfoReceive::PosCollectInfoReceive() = default;

}  // namespace game
