/*
 * Decodes the effect list behind the action and result header. The body method turns away error
 * results first, so decodeEffects runs only for result 0.
 */
#include "game/net/manager/receive/ItemAddEffectReceive.h"

#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

ItemAddEffectReceiveVo ItemAddEffectReceive::decodeEffects(uint16_t action, uint16_t result, WireReader& in) {
    ItemAddEffectReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    vo.idUser = in.u32();
    // The count is checked against the bytes left at 20 per effect, so 3 effects need 60 bytes; a
    // huge count cannot force a huge reserve.
    vo.nCount = in.countU32(EFFECT_SIZE);
    vo.stItem.reserve(vo.nCount);  // bounded by the bytes left
    for (uint32_t i = 0; i < vo.nCount; ++i) {
        ItemAddEffectReceiveVo::Effect effect;
        // Five u32 fields make up EFFECT_SIZE; a field added here must raise that constant too.
        effect.nItemType = in.u32();
        effect.nItemData1 = in.u32();
        effect.nItemData2 = in.u32();
        effect.nStartTime = in.u32();
        effect.nEndTime = in.u32();
        vo.stItem.push_back(effect);
    }
    return vo;
}

void ItemAddEffectReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::ITEM_ADD_EFFECT, result, true);
        return;
    }
    decodeEffects(action, result, in);
}

}  // namespace game
