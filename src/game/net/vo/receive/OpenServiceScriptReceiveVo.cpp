#include "game/net/vo/receive/OpenServiceScriptReceiveVo.h"

#include "game/net/core/Protocol.h"

namespace game {

OpenServiceScriptReceiveVo::OpenServiceScriptReceiveVo() : ReceiveVo(Protocol::OPEN_SERVICE_SCRIPT) {}

}  // namespace game
