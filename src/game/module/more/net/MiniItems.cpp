/*
 * Ties the request record to its protocol number.
 */
#include "game/module/more/net/MiniItems.h"

#include "game/net/core/Protocol.h"

namespace game {

MiniItemsSendVo::MiniItemsSendVo() : ActionSendVo(Protocol::MINI_ITEMS) {}

MiniItemsReceive::MiniItemsReceive() = default;

}  // namespace game
