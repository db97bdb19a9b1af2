#include "game/module/alliance/net/AllianceItemSign.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceItemSignSendVo::AllianceItemSignSendVo() : ActionSendVo(Protocol::ALLIANCE_ITEM_SIGN) {}

AllianceItemSignReceive::AllianceItemSignReceive() = default;

}  // namespace game
