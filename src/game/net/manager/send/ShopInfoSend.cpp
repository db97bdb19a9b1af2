/*
 * Forwards the `ShopInfoSendVo` layout so that `FieldsSend` can write request 5029.
 */
#include "game/net/manager/send/ShopInfoSend.h"

#include "game/net/vo/send/ShopInfoSendVo.h"

namespace game {

ShopInfoSend::ShopInfoSend() : FieldsSend(ShopInfoSendVo().layout()) {}

}  // namespace game
