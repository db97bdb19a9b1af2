/*
 * Decodes a battle or sweep result, adds up both sides' losses and hands the same shared record to
 * the store, the event's listeners and the hooks. The store comes first and can end the process;
 * the toast, the event, the interface update and the hooks follow in that order.
 */
#include "game/module/checkPoint/net/CheckPointWar.h"

#include <memory>

#include "engine/core/Pools.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICheckPointResultData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

// The sum of one side's losses.
uint32_t lost(const std::array<CheckPointWarArmyVo, 4>& army) {
    uint32_t sum = 0;
    for (const CheckPointWarArmyVo& entry : army) sum += entry.nDeadNum;
    return sum;
}

// Gives the text key for an outcome, or null for an unlisted one. Such a result gets no toast but
// is still dispatched and passed to the hooks.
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
    auto war = std::make_shared<CheckPointWarReceiveVo>(FieldsRead::record<CheckPointWarReceiveVo>(in));
    // The totals are filled in before the record is stored, since everything after this point
    // shares this one object.
    war->totalUserHurtArmy = lost(war->stUserArmy);
    war->totalBossHurtArmy = lost(war->stBossArmy);
    // A result the store refuses (it is full) is not announced either.
    if (!CheckPointWarData::getInstance().updateWar(war)) return;
    // The key points to a string literal, so the lambda may keep the bare pointer.
    if (const char* key = outcomeText(war->sResult))
        ReplyView::show("checkpoint toast", [key] { HintView::hint(languageText(key)); });
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(CountryBuildEvent::SHOW_CHECKPOINT_RESULT, false, war);
    InterFaceManager::getInstance().update(&ICheckPointResultData::updateCheckPointResultData);
    for (const auto& hook : resultHooks) hook(*war);
}

}  // namespace game
