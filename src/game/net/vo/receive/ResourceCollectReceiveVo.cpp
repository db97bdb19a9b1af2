#include "game/net/vo/receive/ResourceCollectReceiveVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ResourceCollectReceiveVo::ResourceCollectReceiveVo() : ReceiveVo(Protocol::RESOURCE_COLLECT) {}

}  // namespace game
