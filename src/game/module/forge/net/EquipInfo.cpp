#include "game/module/forge/net/EquipInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

EquipSendVo::EquipSendVo() : ActionSendVo(Protocol::EQUIP_INFO) {}

void EquipSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nUserID", nUserID).n("nItemType", nItemType).n("nParam", nParam).s("sEndFlag", 0).s("sCount", 0);
}

EquipInfoReceive::EquipInfoReceive() = default;

}  // namespace game
