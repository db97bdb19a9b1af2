#include "game/module/item/net/ItemInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

ItemInfoSendVo::ItemInfoSendVo() : ActionSendVo(Protocol::ITEM_INFO) {}

ItemInfoReceive::ItemInfoReceive() = default;

}  // namespace game
