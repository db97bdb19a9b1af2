/*
 * Ties this request to the ITEM_INFO id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/ItemInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ItemInfoSendVo::ItemInfoSendVo() : ActionSendVo(Protocol::ITEM_INFO) {}

}  // namespace game
