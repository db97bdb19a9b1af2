/*
 * Applies badge counters from the server to the shared counter store and tells the views. The
 * whole reply is decoded before the first counter changes, and the views are told once after the
 * last.
 */
#include "game/module/city/net/GameTips.h"

#include "engine/core/Pools.h"
#include "game/data/datas/GameTipsInfoData.h"
#include "game/data/datas/TavernData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/GameTipsType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IGamesTips.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

GameTipsSendVo::GameTipsSendVo() : ActionSendVo(Protocol::GAME_TIPS) {}

void GameTipsSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nCount", nCount);
}

void GameTipsReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::GAME_TIPS, result, true);
        return;
    }
    GameTipsReceiveVo vo = FieldsRead::record<GameTipsReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    vo.nCount = static_cast<uint32_t>(vo.stTips.size());
    GameTipsInfoData& store = GameTipsInfoData::getInstance();
    for (std::shared_ptr<GameTipsVo>& tip : vo.stTips) {
        // The views keep the held counter: it changes in place.
        if (std::shared_ptr<GameTipsVo> held = store.getOne(tip->sType)) {
            *held = *tip;
            // Pointing the entry at the held object makes the `update` below file that same object
            // again, not the freshly read copy.
            tip = held;
        }
        store.update(tip);
        // This counter has a second home: its count is copied to the tavern data before the event
        // fires, so listeners find the new value there.
        if (tip->sType == GameTipsType::TIPS_TYPE_FREE_WARRIOR_RECRUIT) {
            TavernData::getInstance().flag = tip->sCount;
            if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::CITY_GYMNOS);
        }
    }
    // Told even when the reply lists no counters.
    InterFaceManager::getInstance().update(&IGamesTips::updateGameTips);
}

}  // namespace game
