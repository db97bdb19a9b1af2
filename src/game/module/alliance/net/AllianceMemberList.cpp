/*
 * Sends the member list request and turns its reply frames into member store entries. The reader
 * takes the result first, stops on one it doesn't accept, files the frame's members, and leaves
 * the views alone until the closing frame.
 */
#include "game/module/alliance/net/AllianceMemberList.h"

#include <memory>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/interfaces/IAllianceDetail.h"
#include "game/module/alliance/interfaces/IAllianceMemberList.h"
#include "game/module/alliance/interfaces/IAllianceTransferLeader.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

AllianceMemberListSendVo::AllianceMemberListSendVo() : SendVo(Protocol::ALLIANCE_MEMBER_LIST) {}

void AllianceMemberListSendVo::fields(SendFields& out) const {
    out.s("sResult", sResult).s("sCount", sCount).n("idData", idData);
}

void AllianceMemberListReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const uint32_t result = in.u16();
    if (!AllianceListFrames::accepted(result)) {
        showResultError(Protocol::ALLIANCE_MEMBER_LIST, result, false);
        return;
    }
    auto vo = FieldsRead::record<AllianceMemberListReceiveVo>(in);
    // The record's field list starts behind the result, so the value read above is copied in by
    // hand.
    vo.sResult = result;
    auto& members = AllianceMemberListData::getInstance();
    // The store gets its own shared copy of each member, since the frame's vector dies with this
    // call.
    for (const AllianceMemberListVo& member : vo.stMember)
        members.update(std::make_shared<AllianceMemberListVo>(member));
    // Frames with results 2, 2, 3 file three batches but refresh the views once.
    if (!AllianceListFrames::complete(result)) return;
    auto& observers = InterFaceManager::getInstance();
    observers.update(&IAllianceMemberList::updateMember);
    observers.update(&IAllianceDetail::updateDetail, 0);
    observers.update(&IAllianceTransferLeader::updateTransfer);
}

}  // namespace game
