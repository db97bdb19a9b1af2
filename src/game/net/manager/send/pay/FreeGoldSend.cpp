/*
 * Gives the base writer the layout of a temporary FreeGoldSendVo.
 */
#include "game/net/manager/send/pay/FreeGoldSend.h"

#include "game/net/vo/send/pay/FreeGoldSendVo.h"

namespace game {

FreeGoldSend::FreeGoldSend() : FieldsSend(FreeGoldSendVo().layout()) {}

}  // namespace game
