/*
 * Constructs the 5137 writer around the layout returned by `TavernSendVo`.
 */
#include "game/net/manager/send/TavernSend.h"

#include "game/net/vo/send/TavernSendVo.h"

namespace game {

TavernSend::TavernSend() : FieldsSend(TavernSendVo().layout()) {}

}  // namespace game
