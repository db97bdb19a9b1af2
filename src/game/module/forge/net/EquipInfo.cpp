#include "game/module/forge/net/EquipInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

EquipSendVo::EquipSendVo() : ActionSendVo(Protocol::EQUIP_INFO) {}

EquipInfoReceive::EquipInfoReceive() = default;

}  // namespace game
