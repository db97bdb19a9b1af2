/*
 * The 5032 writer uses `EquipSendVo`, whose name lacks the `Info` of this class.
 */
#include "game/net/manager/send/EquipInfoSend.h"

#include "game/net/vo/send/EquipSendVo.h"

namespace game {

EquipInfoSend::EquipInfoSend() : FieldsSend(EquipSendVo().layout()) {}

}  // namespace game
