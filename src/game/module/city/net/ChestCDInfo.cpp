/*
 * Builds the chest request and turns chest replies into changes of the chest store, the player's
 * chest window and the views. Replies pass through `body` in a fixed order: button locks are
 * released, special and failing results are sorted out, the record is decoded, timed chest content
 * is stored, and then the action decides who is told. Two replies lead to a further request
 * through ChestCDNetLogic: a query without a chest and a collected activity chest.
 */
#include "game/module/city/net/ChestCDInfo.h"

#include <memory>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/CityData.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/city/interfaces/IChestAct.h"
#include "game/module/city/interfaces/IChestCreate.h"
#include "game/module/city/interfaces/IChestOpen.h"
#include "game/module/city/logic/ChestCDNetLogic.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "game/net/vo/SendList.h"

namespace game {

namespace {

using A = ChestCDActionType;

// Both the list values and the wire layout of an entry are taken from this one declaration, which
// keeps their fields in step.
void declareEntry(SendFields& out, const ChestCDDataVo& entry) {
    ChestCDDataVo::fields(out, entry);
}

bool isActivityChest(uint32_t action) {
    return action == A::MSG_CD_CHEST_ACTION_QUERY_ACTIVITY || action == A::MSG_CD_CHEST_ACTION_SYN_ACTIVITY ||
           action == A::MSG_CD_CHEST_ACTION_GET_ACTIVITY;
}

// Without a player record the window is dropped; the callers go on to tell the views regardless.
void takeWindow(const ChestCDInfoReceiveVo& vo) {
    if (!CityData::player) return;
    CityData::player->chestCDStartTime = vo.nStartTime;
    CityData::player->chestCDEndTime = vo.nEndTime;
}

}  // namespace

ChestCDInfoSendVo::ChestCDInfoSendVo() : ActionSendVo(Protocol::CD_CHEST) {}

void ChestCDInfoSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nStartTime", nStartTime).n("nEndTime", nEndTime).n("nData", nData).n("sData", sData);
    // The count is taken from the list itself, so it cannot disagree with the entries that `code`
    // adds.
    out.n(COUNT_FIELD, static_cast<int64_t>(stChest.size()));
}

rt::Value ChestCDInfoSendVo::code(const std::any& data) {
    rt::Value obj = ActionSendVo::code(data);
    obj.set(LIST_FIELD, listValue<ChestCDDataVo>(stChest, declareEntry));
    return obj;
}

WireLayout ChestCDInfoSendVo::entryLayout() {
    // The `game::` prefix is needed: inside the class the plain name finds this member function,
    // which hides the template of the namespace.
    return game::entryLayout<ChestCDDataVo>(declareEntry);
}

ChestCDInfoReceiveVo ChestCDInfoReceive::decodeChest(uint16_t action, uint16_t result, WireReader& in) {
    ChestCDInfoReceiveVo vo = FieldsRead::record<ChestCDInfoReceiveVo>(in);
    // Action and result come from the header, already read by the time the body is decoded, so
    // they are filled in by hand.
    vo.sAction = action;
    vo.sResult = result;
    vo.sCount = static_cast<uint32_t>(vo.stChest.size());
    return vo;
}

void ChestCDInfoReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // The locks are released before the result is looked at, so a refused request also frees its
    // button.
    if (action == A::MSG_CD_CHEST_ACTION_OPEN)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::CHEST);
    if (action == A::MSG_CD_CHEST_ACTION_GET_ACTIVITY)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::ACTIVITY_CHEST);
    // Result 4 has this meaning for the query alone; with another action it falls through to the
    // error dialog below.
    if (action == A::MSG_CD_CHEST_ACTION_QUERY && result == NO_CHEST) {
        ChestCDNetLogic::createChest();
        return;
    }
    // Result 7 passes for whichever action carries it, and its body is decoded like that of a
    // success.
    if (result != 0 && result != NO_ACTIVITY_CHEST) {
        showResultError(Protocol::CD_CHEST, result, true);
        return;
    }
    auto vo = std::make_shared<ChestCDInfoReceiveVo>(decodeChest(action, result, in));
    ChestCDData& chests = ChestCDData::getInstance();
    // Runs before the views are told, so they find the new content. A reply without entries leaves
    // the held chest as it is, because the removal sits inside the loop.
    if (!isActivityChest(action)) {
        // Each entry replaces the content before it: the last one stays.
        for (const auto& entry : vo->stChest) {
            chests.remove();
            chests.updateChest(entry);
        }
    }
    auto& observers = InterFaceManager::getInstance();
    switch (action) {
        case A::MSG_CD_CHEST_ACTION_CREATE:
            takeWindow(*vo);
            observers.update(&IChestCreate::update);
            break;
        case A::MSG_CD_CHEST_ACTION_QUERY:
            takeWindow(*vo);
            observers.update(&IChestCreate::update);
            observers.update(&IChestOpen::updateOpen);
            break;
        case A::MSG_CD_CHEST_ACTION_QUERY_ACTIVITY:
            if (result == NO_ACTIVITY_CHEST)
                observers.update(&IChestAct::update);
            else
                chests.updateActChest(vo);
            break;
        case A::MSG_CD_CHEST_ACTION_SYN_ACTIVITY:
            observers.update(&IChestAct::update);
            break;
        case A::MSG_CD_CHEST_ACTION_GET_ACTIVITY:
            // The held activity chests go first, then a new query is sent. The views are not told
            // here; that is left to the handling of later replies.
            chests.removeAct();
            ChestCDNetLogic::queryActivityChest();
            break;
        default:
            break;
    }
}

}  // namespace game
