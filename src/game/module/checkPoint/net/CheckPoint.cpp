/*
 * Writes the stage requests and merges the stage replies into `CheckPointData`. A reply first
 * frees the award button, then stops on an error, then stores its entries, then informs the
 * interfaces, and only at the end opens pass dialogs, so these steps see the updated store.
 */
#include "game/module/checkPoint/net/CheckPoint.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/map/country/interfaces/ICheckPointData.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

using A = CheckPointActionType;

CheckPointSendVo::CheckPointSendVo() : SendVo(Protocol::CHECKPOINT_INFO) {}

void CheckPointSendVo::fields(SendFields& out) const {
    // The order of these calls is the order on the wire. The widths add up to the record's 24
    // bytes: two fields of 2, the id of 8 and three of 4.
    out.s("sAction", sAction).s("sResult", sResult).i64("idUser", UInt64());
    out.n("nPassID", nPassID).n("nParam", nParam).n("nNum", nNum);
}

void CheckPointReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Any answer to the claim, a refused or cut-short one too, lets the award be claimed again.
    if (action == A::MSG_WARROR_PASS_ACTION_GET_FIRST_PASS_AWARD)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::PASS_AWARD);
    if (result != 0) {
        showResultError(Protocol::CHECKPOINT_INFO, result, true);
        return;
    }
    CheckPointReceiveVo vo = FieldsRead::record<CheckPointReceiveVo>(in);
    vo.sAction = action;
    // The record keeps the stages the store took.
    const std::vector<std::shared_ptr<CheckPointPassVo>> entries = std::exchange(vo.nPassData, {});
    vo.nNum = static_cast<uint32_t>(entries.size());
    CheckPointData& store = CheckPointData::getInstance();
    std::vector<uint32_t> newlyPassed;
    for (const std::shared_ptr<CheckPointPassVo>& entry : entries) {
        auto stage = store.getOne(entry->nPassID);
        // Must be worked out before the copy below, which overwrites the old `sPassed`. Only a
        // pushed change counts, so loading the full list congratulates nobody.
        const bool passedNow = action == A::ADD_COMPLETE_CHECKPOINT_INFO && entry->sPassed == 1 &&
                               !(stage && stage->sPassed == 1);
        if (stage)
            *stage = *entry;
        else
            stage = entry;
        if (!store.updateNewCheckPoint(stage)) continue;
        if (passedNow) newlyPassed.push_back(entry->nPassID);
        vo.nPassData.push_back(stage);
    }
    // Set before the update call, so that interfaces told about the list already find it marked as
    // received.
    if (action == A::MSG_WARROR_PASS_ACTION_QUERY_LIST_END) store.initQuest = true;
    if (action == A::MSG_WARROR_PASS_ACTION_QUERY_LIST_END ||
        action == A::MSG_WARROR_PASS_ACTION_GET_FIRST_PASS_AWARD)
        InterFaceManager::getInstance().update(&ICheckPointData::updateCheckPointData);
    // A chapter's last stage passed for the first time is congratulated.
    for (uint32_t passId : newlyPassed) CountryCheckPointLogic::getInstance().showPassAlert(passId);
}

}  // namespace game
