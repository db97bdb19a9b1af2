#include "game/core/playerstate/ItemAddEffect.h"

#include "engine/core/Pools.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IIncrement.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

using T = ItemAddEffectActionType;

ItemAddEffectVo toEffect(const ItemAddEffectReceiveVo::Effect& e) {
    ItemAddEffectVo vo;
    vo.nItemType = e.nItemType;
    vo.nItemData1 = e.nItemData1;
    vo.nItemData2 = e.nItemData2;
    vo.nStartTime = e.nStartTime;
    vo.nEndTime = e.nEndTime;
    return vo;
}

}  // namespace

ItemAddEffectReceiveVo ItemAddEffectReceive::decodeEffects(uint16_t action, uint16_t result, WireReader& in) {
    auto vo = FieldsRead::record<ItemAddEffectReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.nCount = static_cast<uint32_t>(vo.stItem.size());
    return vo;
}

void ItemAddEffectReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::ITEM_ADD_EFFECT, result, true);
        return;
    }
    const ItemAddEffectReceiveVo vo = decodeEffects(action, result, in);
    auto& store = IncrementData::getInstance();
    // The list is all the buffs in force: one that ended while the client was away (a reconnection
    // asks for the list again) is not in it and must not stay.
    if (action == T::ITEM_EFFECT_ACTION_LIST_BEGIN) store.clear();
    for (const auto& effect : vo.stItem) {
        if (action == T::ITEM_EFFECT_ACTION_LIST_DATA || action == T::ITEM_EFFECT_ACTION_ADD)
            store.update(toEffect(effect));
        else if (action == T::ITEM_EFFECT_ACTION_DEL)
            store.remove(toEffect(effect));
        // The begin and end frames carry nothing the store keeps.
    }
    if (action == T::ITEM_EFFECT_ACTION_LIST_BEGIN || action == T::ITEM_EFFECT_ACTION_LIST_DATA) return;
    InterFaceManager::getInstance().update(&IIncrement::update);
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::INCREMENT_CHANGE);
}

}  // namespace game
