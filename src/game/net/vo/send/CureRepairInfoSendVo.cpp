/*
 * Ties this request to the CURE_REPAIR_INFO id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/CureRepairInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

CureRepairInfoSendVo::CureRepairInfoSendVo() : ActionSendVo(Protocol::CURE_REPAIR_INFO) {}

}  // namespace game
