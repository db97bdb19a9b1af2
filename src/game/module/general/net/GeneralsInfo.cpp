/*
 * Writes requests about one general and handles the replies. A reply first releases the button
 * lock, is then decoded if it has a body, and ends as an error, a toast or notifications to the
 * observers. The stationed general's id in GeneralsListData is the only game state changed here.
 */
#include "game/module/general/net/GeneralsInfo.h"

#include <optional>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IGeneralsList.h"
#include "game/interfaces/ITimeQueue.h"
#include "game/module/general/interfaces/IGeneralsInfo.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

using A = GeneralsInfoActionType;

// Result 2 is accepted as well, but `body` updates the general's views only for 0 and 3.
bool accepted(uint16_t result) {
    return result == 0 || result == 2 || result == 3;
}

}  // namespace

GeneralsInfoSendVo::GeneralsInfoSendVo() : ActionSendVo(Protocol::GENERALS_INFO) {}

// The order and width of these calls form the wire layout, with the base fields first; reordering
// them would shift every later value.
void GeneralsInfoSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("idWarrior", idWarrior).i64("i64WarriorID", i64WarriorID).i64("idOnwer", idOnwer);
    out.s("sLev", sLev).s("sState", sState).n("nCurLevExp", nCurLevExp).n("nNextLevExp", nNextLevExp);
    out.s("sStar", sStar).s("sCount", sCount).n("nData1", nData1).i64("i64Data1", i64Data1);
}

GeneralsInfoReceiveVo GeneralsInfoReceive::decode(uint16_t action, uint16_t result, WireReader& in) {
    auto vo = FieldsRead::record<GeneralsInfoReceiveVo>(in);
    // The header has been read already, so action and result are copied in and not taken from the
    // body.
    vo.sAction = action;
    vo.sResult = result;
    return vo;
}

void GeneralsInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Released before the body is read: a reply cut short still answers the request.
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::USE_QUICK);
    // A refused reply and a paid bounty carry nothing more.
    std::optional<GeneralsInfoReceiveVo> vo;
    if (accepted(result) && action != A::MSG_GAME_WARRIOR_ACTION_REWARD) vo = decode(action, result, in);
    if (!accepted(result)) {
        showResultError(Protocol::GENERALS_INFO, result, true);
        return;
    }
    // Refused replies have returned above, so an empty record here can only be an accepted bounty,
    // which ends with the toast and notifies no observer.
    if (!vo) {
        ReplyView::show("bounty toast", [] { HintView::hint(languageText("general.hintRewardSuccess")); });
        return;
    }
    auto& observers = InterFaceManager::getInstance();
    if (result == 0 || result == 3) {
        if (action == A::MSG_GAME_WARRIOR_ACTION_DEFENSE_CANCEL) {
            // Cleared before the observers run, so that a view which redraws on the notification
            // already finds no stationed general.
            GeneralsListData::getInstance().setStationGeneralId(0);
            observers.update(&IGeneralsList::updateGeneralsList);
        }
        observers.update(&IGeneralsInfo::updateGeneralsInfo, *vo);
    }
    // Also reached with result 2, when the time queue is the only one told.
    observers.update(&ITimeQueue::updateTimeQueue);
}

}  // namespace game
