/*
 * The 5093 layout is obtained from `TechInfoSendVo` during base construction.
 */
#include "game/net/manager/send/TechInfoSend.h"

#include "game/net/vo/send/TechInfoSendVo.h"

namespace game {

TechInfoSend::TechInfoSend() : FieldsSend(TechInfoSendVo().layout()) {}

}  // namespace game
