#include "game/module/more/net/TopEffect.h"

#include "game/data/datas/GodWeaponData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/more/interfaces/IGodWeapon.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

TopEffectSendVo::TopEffectSendVo() : ActionSendVo(Protocol::TOP_EFFECT) {}

void TopEffectSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nLeftTime", nLeftTime).n("nState", nState).n("nParam1", nParam1).n("nParam2", nParam2);
    out.n("nNum", nNum);
}

TopEffectReceiveVo::TopEffectReceiveVo() : ReceiveVo(Protocol::TOP_EFFECT) {}

void TopEffectReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    TopEffectReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    vo.nOpenTime = in.u32();
    vo.nState = in.u32();
    vo.nParam1 = in.u32();
    vo.nParam2 = in.u32();
    vo.nNum = in.countU32(ENTRY_SIZE);
    for (uint32_t i = 0; i < vo.nNum; ++i) {
        auto entry = std::make_shared<TopEffectVo>();
        entry->nRank = static_cast<int32_t>(in.u32());
        entry->nTopType = static_cast<int32_t>(in.u32());
        entry->nItemType = static_cast<int32_t>(in.u32());
        entry->szUserName = in.fixedStr(32);
        entry->szInitials = in.fixedStr(8);
        vo.stInfo.push_back(entry);
    }
    GodWeaponData& store = GodWeaponData::getInstance();
    store.nOpenTime = vo.nOpenTime;
    store.nState = vo.nState;
    for (const auto& entry : vo.stInfo) store.update(entry);
    InterFaceManager::getInstance().update(&IGodWeapon::updateGodWeapon);
}

}  // namespace game
