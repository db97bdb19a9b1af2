#include "game/net/vo/receive/ItemAddEffectReceiveVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ItemAddEffectReceiveVo::ItemAddEffectReceiveVo() : ReceiveVo(Protocol::ITEM_ADD_EFFECT) {}

}  // namespace game
