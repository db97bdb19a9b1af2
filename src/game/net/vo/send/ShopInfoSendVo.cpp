/*
 * Ties this request to the SHOP_INFO id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/ShopInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ShopInfoSendVo::ShopInfoSendVo() : ActionSendVo(Protocol::SHOP_INFO) {}

}  // namespace game
