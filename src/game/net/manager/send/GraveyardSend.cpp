/*
 * A temporary `GraveyardSendVo` supplies the 5121 layout and is gone once the base is built.
 */
#include "game/net/manager/send/GraveyardSend.h"

#include "game/net/vo/send/GraveyardSendVo.h"

namespace game {

GraveyardSend::GraveyardSend() : FieldsSend(GraveyardSendVo().layout()) {}

}  // namespace game
