#include "game/module/general/net/Tavern.h"

#include "game/net/core/Protocol.h"

namespace game {

TavernSendVo::TavernSendVo() : ActionSendVo(Protocol::TAVERN) {}

TavernReceive::TavernReceive() = default;

}  // namespace game
