/*
 * Configures the 5028 writer from the layout that `LivenessSendVo` describes.
 */
#include "game/net/manager/send/LivenessSend.h"

#include "game/net/vo/send/LivenessSendVo.h"

namespace game {

LivenessSend::LivenessSend() : FieldsSend(LivenessSendVo().layout()) {}

}  // namespace game
