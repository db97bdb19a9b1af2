/*
 * Takes the 5214 layout from `WarMassSendVo` and leaves the writing to `FieldsSend`.
 */
#include "game/net/manager/send/WarMassSend.h"

#include "game/net/vo/send/WarMassSendVo.h"

namespace game {

WarMassSend::WarMassSend() : FieldsSend(WarMassSendVo().layout()) {}

}  // namespace game
