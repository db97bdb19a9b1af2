/*
 * The 5008 layout, including its counted parameters, is described by `SmallActionSendVo`.
 */
#include "game/net/manager/send/SmallActionSend.h"

#include "game/net/vo/send/SmallActionSendVo.h"

namespace game {

SmallActionSend::SmallActionSend() : FieldsSend(SmallActionSendVo().layout()) {}

}  // namespace game
