#include "game/module/checkPoint/net/CheckPointWar.h"

#include <memory>

#include "engine/core/Pools.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICheckPointResultData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

// The four troop entries of one side, with the sum of its losses.
uint32_t readArmy(WireReader& in, std::array<CheckPointWarArmyVo, 4>& army) {
    uint32_t lost = 0;
    for (CheckPointWarArmyVo& entry : army) {
        entry.nArmyID = in.u32();
        entry.nOldNum = in.u32();
        entry.nDeadNum = in.u32();
        lost += entry.nDeadNum;
    }
    return lost;
}

const char* outcomeText(uint32_t outcome) {
    switch (outcome) {
        case CheckPointWarReceiveVo::RESULT_WON:
            return "checkPoint.checkPointSuccess";
        case CheckPointWarReceiveVo::RESULT_LOST:
            return "checkPoint.checkPointFail";
        case CheckPointWarReceiveVo::RESULT_SWEEP:
            return "sweep.sweepComplete";
        default:
            return nullptr;
    }
}

}  // namespace

void CheckPointWarReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    auto war = std::make_shared<CheckPointWarReceiveVo>();
    war->sAction = in.u16();
    war->sResult = in.u16();
    war->idUser = in.u64Pair();
    war->idWarrior = in.u64Pair();
    war->nPassType = in.u32();
    war->nFightTime = in.u32();
    war->nPosX = in.u32();
    war->nPosY = in.u32();
    war->totalUserHurtArmy = readArmy(in, war->stUserArmy);
    war->totalBossHurtArmy = readArmy(in, war->stBossArmy);
    war->nNum = in.countU32(ITEM_SIZE);
    for (uint32_t i = 0; i < war->nNum; ++i) {
        CheckPointWarItemVo item;
        item.idItemType = in.u32();
        item.nData1 = in.u32();
        item.nData2 = in.u32();
        item.nAmount = in.u32();
        war->stItemInfo.push_back(item);
    }
    // A result the store refuses (it is full) is not announced either.
    if (!CheckPointWarData::getInstance().updateWar(war)) return;
    if (const char* key = outcomeText(war->sResult))
        ReplyView::show("checkpoint toast", [key] { HintView::hint(languageText(key)); });
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(CountryBuildEvent::SHOW_CHECKPOINT_RESULT, false, war);
    InterFaceManager::getInstance().update(&ICheckPointResultData::updateCheckPointResultData);
    for (const auto& hook : resultHooks) hook(*war);
}

}  // namespace game
