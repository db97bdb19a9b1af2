#include "game/module/alliance/net/AllianceGift.h"

#include "game/net/core/Protocol.h"

namespace game {

AllianceGiftSendVo::AllianceGiftSendVo() : ActionSendVo(Protocol::ALLIANCE_GIFT) {}

AllianceGiftReceive::AllianceGiftReceive() = default;

}  // namespace game
