/*
 * Request 5094 is laid out by `TechOperateSendVo`, apart from the record used for 5093.
 */
#include "game/net/manager/send/TechOperateSend.h"

#include "game/net/vo/send/TechOperateSendVo.h"

namespace game {

TechOperateSend::TechOperateSend() : FieldsSend(TechOperateSendVo().layout()) {}

}  // namespace game
