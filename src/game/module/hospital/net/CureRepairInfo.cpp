/*
 * Turns the hospital's treatment and repair requests into wire values and merges the replies into
 * the shared CureRepairData list. A successful reply is decoded, merged entry by entry, announced
 * to the views its action concerns, and only then compared with the kept totals, so views and
 * listeners find the list already up to date. A failed reply stops before its body is decoded.
 */
#include "game/module/hospital/net/CureRepairInfo.h"

#include "engine/core/Pools.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICureRepair.h"
#include "game/interfaces/IWallCureRepair.h"
#include "game/module/hospital/interfaces/ICureRepairError.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/vo/SendList.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

using A = CureRepairActionType;

void declareEntry(SendFields& out, const CureRepairInfoVo& entry) {
    CureRepairInfoVo::fields(out, entry);
}

bool tellsHospital(uint32_t action) {
    return action >= A::MSG_WOUNDED_ACTION_PUSH_WOUNDED_SOLDIER && action <= A::MSG_WOUNDED_ACTION_DISBAND;
}

bool tellsWalls(uint32_t action) {
    return action == A::MSG_WOUNDED_ACTION_PUSH_WOUNDED_SOLDIER ||
           (action >= A::MSG_WOUNDED_ACTION_REPAIR && action <= A::MSG_WOUNDED_ACTION_DESTROY);
}

// Does nothing while no shared dispatcher is set.
void dispatch(const std::string& type) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type);
}

}  // namespace

CureRepairInfoSendVo::CureRepairInfoSendVo() : ActionSendVo(Protocol::CURE_REPAIR_INFO) {}

void CureRepairInfoSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    // The count is taken from the list itself, so it can't disagree with the entries that follow.
    out.n(COUNT_FIELD, static_cast<int64_t>(stCureRepairInfo.size()));
}

rt::Value CureRepairInfoSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    // The same declareEntry also feeds entryLayout, which keeps the value and the layout on one
    // set of fields.
    obj.set(LIST_FIELD, listValue<CureRepairInfoVo>(stCureRepairInfo, declareEntry));
    return obj;
}

WireLayout CureRepairInfoSendVo::entryLayout() {
    return game::entryLayout<CureRepairInfoVo>(declareEntry);
}

void CureRepairInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    auto& observers = InterFaceManager::getInstance();
    if (result != 0) {
        showResultError(Protocol::CURE_REPAIR_INFO, result, true);
        observers.update(&ICureRepairError::updateCureError);
        return;
    }
    CureRepairInfoReceiveVo vo = FieldsRead::record<CureRepairInfoReceiveVo>(in);
    if (!tellsHospital(action) && !tellsWalls(action)) return;

    CureRepairData& hospital = CureRepairData::getInstance();
    const bool list = action == A::MSG_WOUNDED_ACTION_PUSH_WOUNDED_SOLDIER;
    const bool dropsEmpty =
        action == A::MSG_WOUNDED_ACTION_DISBAND || action == A::MSG_WOUNDED_ACTION_DESTROY;
    // Must come before the loop: a type missing from the new list would otherwise stay in the
    // hospital.
    if (list) hospital.clear();
    vo.sAction = action;
    vo.sResult = result;
    vo.nCount = static_cast<uint32_t>(vo.stCureRepairInfo.size());
    for (std::shared_ptr<CureRepairInfoVo>& record : vo.stCureRepairInfo) {
        // The views keep the held entry: it changes in place.
        std::shared_ptr<CureRepairInfoVo> kept = list ? nullptr : hospital.getCureRepairVo(record->idArmy);
        const bool held = kept != nullptr;
        if (held) {
            *kept = *record;
            // Points the reply's slot at the held object, so clearCurrentVo gets the object that
            // is in the list and checkTotals reads that same one.
            record = kept;
        }
        if (list) {
            hospital.updateInfo(record);
        } else if (dropsEmpty && record->nNum == 0) {
            // A zero entry for a type not held is neither removed nor added. Only nNum decides
            // here; nRecoverNum isn't looked at.
            if (held) hospital.clearCurrentVo(record);
        } else if (!held) {
            // A type the list did not hold, as a change of a type it holds would be kept.
            hospital.cureRepairList().push_back(record);
        }
    }
    if (tellsHospital(action)) observers.update(&ICureRepair::update, 0);
    if (tellsWalls(action)) observers.update(&IWallCureRepair::updateWall, 0);
    checkTotals(vo);
}

// With one troop entry of 10 plus 5 in recovery and one wall entry of 3 plus 0, the sums are 15
// and 3. If 15 and 4 were kept, only the wall event fires and 3 is kept.
void CureRepairInfoReceive::checkTotals(const CureRepairInfoReceiveVo& vo) {
    double troops = 0;
    double walls = 0;
    for (const auto& entry : vo.stCureRepairInfo) {
        if (!ArmyTypeCfgLogic::getArmyTypeCfgVoByType(entry->idArmy)) continue;
        const double units = static_cast<double>(entry->nNum) + entry->nRecoverNum;
        (ArmyInfoData::isWallUnit(entry->idArmy) ? walls : troops) += units;
    }
    CureRepairData& hospital = CureRepairData::getInstance();
    // A total not kept yet (not a number) differs from every sum.
    if (troops != hospital.totalArmyNum()) {
        // The event goes out before the new total is kept, so a listener that runs during the
        // dispatch still reads the old one.
        dispatch(EventType::CURE_ARMY_COMPLETE);
        hospital.setTotalArmyNum(troops);
    }
    if (walls != hospital.totalWallNum()) {
        dispatch(EventType::CURE_WALL_COMPLETE);
        hospital.setTotalWallNum(walls);
    }
}

}  // namespace game
