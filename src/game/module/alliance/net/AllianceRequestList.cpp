#include "game/module/alliance/net/AllianceRequestList.h"

#include <any>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IAllianceRequest.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/interfaces/IAllianceApply.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using A = AllianceRequestListActionType;

constexpr uint32_t NAME_WIDTH = 32;
constexpr uint32_t SIGNATURE_WIDTH = 64;

// The record held for that id and kind, or a new one.
std::shared_ptr<AllianceRequestListVo> heldOrNew(uint32_t id, uint32_t type) {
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
    AllianceRequestListReceiveVo vo;
    vo.sAction = action;
    vo.sResult = result;
    vo.sCount = in.countU32(ENTRY_SIZE);
    // Read whole before any record held changes, so that a short frame changes nothing.
    struct Entry {
        uint32_t idUser, sLookFace, sRequestType, nMemberCount;
        UInt64 fightingCapacity, killNumbers;
        std::string szName, szSignature, szAllianceName;
    };
    std::vector<Entry> entries(vo.sCount);
    for (Entry& e : entries) {
        e.idUser = in.u32();
        e.sLookFace = in.u16();
        e.sRequestType = in.u16();
        e.nMemberCount = in.u32();
        e.fightingCapacity = in.u64Pair();
        e.killNumbers = in.u64Pair();
        e.szName = in.fixedStr(NAME_WIDTH);
        e.szSignature = in.fixedStr(SIGNATURE_WIDTH);
        e.szAllianceName = in.fixedStr(NAME_WIDTH);
    }
    auto& store = AllianceRequestListData::getInstance();
    for (const Entry& e : entries) {
        auto record = heldOrNew(e.idUser, e.sRequestType);
        record->idUser = e.idUser;
        record->sLookFace = e.sLookFace;
        record->sRequestType = e.sRequestType;
        record->nMemberCount = e.nMemberCount;
        record->i64FightingCapacity = e.fightingCapacity;
        record->i64KillNumbers = e.killNumbers;
        record->szName = e.szName;
        record->szSignature = e.szSignature;
        record->szAllianceName = e.szAllianceName;
        if (action == A::MSG_ALLIANCE_REQUEST_LIST_ACTION_MEMBER_QUERY) store.update(record);
        if (action == A::MSG_ALLIANCE_REQUEST_LIST_ACTION_USER_QUERY) store.updateUser(record);
        vo.stInfo.push_back(record);
    }
    auto& observers = InterFaceManager::getInstance();
    if (action == A::MSG_ALLIANCE_REQUEST_LIST_ACTION_MEMBER_QUERY) {
        if (store.shengqinren)
            observers.update(&IAllianceRequest::update, IAllianceRequest::APPLICATIONS, std::any(vo));
        if (store.yiyaoqing)
            observers.update(&IAllianceRequest::update, IAllianceRequest::INVITATIONS, std::any(vo));
    }
    if (action == A::MSG_ALLIANCE_REQUEST_LIST_ACTION_USER_QUERY) observers.update(&IAllianceApply::update);
}

}  // namespace game
