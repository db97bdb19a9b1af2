/*
 * The record built here serves only to supply the 5014 layout; it holds no request data.
 */
#include "game/net/manager/send/DayLoginSend.h"

#include "game/net/vo/send/DayLoginSendVo.h"

namespace game {

DayLoginSend::DayLoginSend() : FieldsSend(DayLoginSendVo().layout()) {}

}  // namespace game
