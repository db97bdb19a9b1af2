/*
 * Field order for 5135 comes from `ChestCDInfoSendVo`, so layout changes belong there.
 */
#include "game/net/manager/send/ChestCDInfoSend.h"

#include "game/net/vo/send/ChestCDInfoSendVo.h"

namespace game {

ChestCDInfoSend::ChestCDInfoSend() : FieldsSend(ChestCDInfoSendVo().layout()) {}

}  // namespace game
