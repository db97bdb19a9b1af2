/*
 * Selects the `RebelArmySendVo` layout for request 5240 at construction.
 */
#include "game/net/manager/send/RebelArmySend.h"

#include "game/net/vo/send/RebelArmySendVo.h"

namespace game {

RebelArmySend::RebelArmySend() : FieldsSend(RebelArmySendVo().layout()) {}

}  // namespace game
