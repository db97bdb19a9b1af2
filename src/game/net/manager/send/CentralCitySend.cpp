/*
 * The 5098 writer takes its wire layout from a temporary `CentralCitySendVo` at construction.
 */
#include "game/net/manager/send/CentralCitySend.h"

#include "game/net/vo/send/CentralCitySendVo.h"

namespace game {

CentralCitySend::CentralCitySend() : FieldsSend(CentralCitySendVo().layout()) {}

}  // namespace game
