/*
 * Changing the fields of 5009 means changing `MiniItemsSendVo`, whose layout is used here.
 */
#include "game/net/manager/send/MiniItemsSend.h"

#include "game/net/vo/send/MiniItemsSendVo.h"

namespace game {

MiniItemsSend::MiniItemsSend() : FieldsSend(MiniItemsSendVo().layout()) {}

}  // namespace game
