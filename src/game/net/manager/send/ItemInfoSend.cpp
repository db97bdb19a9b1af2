/*
 * Fields of 5031 are defined by `ItemInfoSendVo`, so this writer lists none itself.
 */
#include "game/net/manager/send/ItemInfoSend.h"

#include "game/net/vo/send/ItemInfoSendVo.h"

namespace game {

ItemInfoSend::ItemInfoSend() : FieldsSend(ItemInfoSendVo().layout()) {}

}  // namespace game
