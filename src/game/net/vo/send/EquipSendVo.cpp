/*
 * Ties this request to the EQUIP_INFO id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/EquipSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

EquipSendVo::EquipSendVo() : ActionSendVo(Protocol::EQUIP_INFO) {}

}  // namespace game
