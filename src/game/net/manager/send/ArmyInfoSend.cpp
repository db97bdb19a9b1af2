/*
 * Sets up the 5086 writer by handing the layout of a temporary `ArmyInfoSendVo` to `FieldsSend`.
 */
#include "game/net/manager/send/ArmyInfoSend.h"

#include "game/net/vo/send/ArmyInfoSendVo.h"

namespace game {

ArmyInfoSend::ArmyInfoSend() : FieldsSend(ArmyInfoSendVo().layout()) {}

}  // namespace game
