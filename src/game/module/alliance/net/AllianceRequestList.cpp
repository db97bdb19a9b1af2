/*
 * Requests the applications and invitations of either the alliance or the player, and merges each
 * reply frame into the shared request store. The entry's kind decides which held record is reused,
 * while the reply's action decides where it is filed and which views hear of it.
 */
#include "game/module/alliance/net/AllianceRequestList.h"

#include <any>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceRequest.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/interfaces/IAllianceApply.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using A = AllianceRequestListActionType;

// The record held for that id and kind, or a new one.
std::shared_ptr<AllianceRequestListVo> heldOrNew(uint32_t id, uint32_t type) {
    // The two kinds are looked up separately, so one user's application and invitation don't
    // overwrite each other. An entry of any other kind finds nothing and gets a new record.
    auto& store = AllianceRequestListData::getInstance();
    std::shared_ptr<AllianceRequestListVo> held;
    if (type == AllianceRequestListVo::APPLICATION) held = store.getOne(id);
    if (type == AllianceRequestListVo::INVITATION) held = store.getNewOne(id);
    return held ? held : std::make_shared<AllianceRequestListVo>();
}

}  // namespace

AllianceRequestListSendVo::AllianceRequestListSendVo() : ActionSendVo(Protocol::ALLIANCE_REQUEST_LIST) {}

void AllianceRequestListSendVo::fields(SendFields& out) const {
    out.s("sAction", sAction).s("sResult", 0).s("sCount", 0);
}

void AllianceRequestListReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (!AllianceListFrames::accepted(result)) {
        showResultError(Protocol::ALLIANCE_REQUEST_LIST, result, false);
        return;
    }
    // Read whole before any record held changes, so that a short frame changes nothing.
    auto vo = FieldsRead::record<AllianceRequestListReceiveVo>(in);
    vo.sAction = action;
    vo.sResult = result;
    auto& store = AllianceRequestListData::getInstance();
    for (const AllianceRequestListVo& entry : vo.stInfo) {
        // The whole entry is assigned into the record found, so the object stays the same and
        // whoever shares it sees the new values.
        auto record = heldOrNew(entry.idUser, entry.sRequestType);
        *record = entry;
        if (action == A::MSG_ALLIANCE_REQUEST_LIST_ACTION_MEMBER_QUERY) store.update(record);
        if (action == A::MSG_ALLIANCE_REQUEST_LIST_ACTION_USER_QUERY) store.updateUser(record);
    }
    auto& observers = InterFaceManager::getInstance();
    if (action == A::MSG_ALLIANCE_REQUEST_LIST_ACTION_MEMBER_QUERY) {
        // The flags are tested independently, so one frame can refresh both tabs, one or neither.
        // Each update carries a copy of this frame's record only, not the whole list; frames with
        // results 2, 2, 3 therefore notify three times.
        if (store.shengqinren)
            observers.update(&IAllianceRequest::update, IAllianceRequest::APPLICATIONS, std::any(vo));
        if (store.yiyaoqing)
            observers.update(&IAllianceRequest::update, IAllianceRequest::INVITATIONS, std::any(vo));
    }
    if (action == A::MSG_ALLIANCE_REQUEST_LIST_ACTION_USER_QUERY) observers.update(&IAllianceApply::update);
}

}  // namespace game
