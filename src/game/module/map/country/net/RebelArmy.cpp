#include "game/module/map/country/net/RebelArmy.h"

#include "game/net/core/Protocol.h"

namespace game {

RebelArmySendVo::RebelArmySendVo() : ActionSendVo(Protocol::REBEL_ARMY) {}

RebelArmyReceive::RebelArmyReceive() = default;

}  // namespace game
