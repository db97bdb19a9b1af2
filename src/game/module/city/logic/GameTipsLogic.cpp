/*
 * Answers badge counts straight from GameTipsInfoData, keeping no copy, so each call sees the
 * current store.
 */
#include "game/module/city/logic/GameTipsLogic.h"

#include "game/data/datas/GameTipsInfoData.h"

namespace game {

GameTipsLogic& GameTipsLogic::getInstance() {
    static GameTipsLogic instance;
    return instance;
}

uint32_t GameTipsLogic::getCurrentTips(uint32_t type) const {
    auto vo = GameTipsInfoData::getInstance().getOne(type);
    return vo ? vo->sCount : 0;
}

// Types without a stored count add 0, and `from` above `to` gives 0.
uint32_t GameTipsLogic::sumTips(uint32_t from, uint32_t to) const {
    uint32_t sum = 0;
    for (uint32_t type = from; type <= to; ++type) sum += getCurrentTips(type);
    return sum;
}

}  // namespace game
