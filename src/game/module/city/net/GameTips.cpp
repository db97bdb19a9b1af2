#include "game/module/city/net/GameTips.h"

#include "engine/core/Pools.h"
#include "game/data/datas/GameTipsInfoData.h"
#include "game/data/datas/TavernData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/GameTipsType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IGamesTips.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

GameTipsSendVo::GameTipsSendVo() : ActionSendVo(Protocol::GAME_TIPS) {}

void GameTipsSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nCount", nCount);
}

GameTipsReceiveVo::GameTipsReceiveVo() : ReceiveVo(Protocol::GAME_TIPS) {}

std::vector<GameTipsReceive::Tip> GameTipsReceive::decodeTips(WireReader& in) {
    const uint32_t count = in.countU32(TIP_SIZE);
    std::vector<Tip> tips;
    tips.reserve(count);  // bounded by the bytes left
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t type = in.u16();
        tips.push_back({type, in.u16()});
    }
    return tips;
}

void GameTipsReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showResultError(Protocol::GAME_TIPS, result, true);
        return;
    }
    const std::vector<Tip> tips = decodeTips(in);
    GameTipsReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    vo.nCount = static_cast<uint32_t>(tips.size());
    GameTipsInfoData& store = GameTipsInfoData::getInstance();
    for (const Tip& tip : tips) {
        std::shared_ptr<GameTipsVo> counter = store.getOne(tip.type);
        if (!counter) counter = std::make_shared<GameTipsVo>();
        counter->sType = tip.type;
        counter->sCount = tip.count;
        store.update(counter);
        vo.stTips.push_back(counter);
        if (tip.type == GameTipsType::TIPS_TYPE_FREE_WARRIOR_RECRUIT) {
            TavernData::getInstance().flag = tip.count;
            if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::CITY_GYMNOS);
        }
    }
    InterFaceManager::getInstance().update(&IGamesTips::updateGameTips);
}

}  // namespace game
