/*
 * The 5138 layout is fixed at construction from a default `GeneralsInfoSendVo`.
 */
#include "game/net/manager/send/GeneralsInfoSend.h"

#include "game/net/vo/send/GeneralsInfoSendVo.h"

namespace game {

GeneralsInfoSend::GeneralsInfoSend() : FieldsSend(GeneralsInfoSendVo().layout()) {}

}  // namespace game
