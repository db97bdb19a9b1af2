#include "game/module/alliance/net/AllianceMemberList.h"

#include <memory>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/interfaces/IAllianceDetail.h"
#include "game/module/alliance/interfaces/IAllianceMemberList.h"
#include "game/module/alliance/interfaces/IAllianceTransferLeader.h"
#include "game/module/alliance/net/AllianceListFrames.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

constexpr uint32_t NAME_WIDTH = 32;

}  // namespace

AllianceMemberListSendVo::AllianceMemberListSendVo() : SendVo(Protocol::ALLIANCE_MEMBER_LIST) {}

void AllianceMemberListSendVo::fields(SendFields& out) const {
    out.s("sResult", sResult).s("sCount", sCount).n("idData", idData);
}

AllianceMemberListReceiveVo AllianceMemberListReceive::decode(uint32_t result, WireReader& in) {
    AllianceMemberListReceiveVo vo;
    vo.sResult = result;
    vo.sCount = in.countU16(MEMBER_SIZE);
    vo.idData = in.u32();
    in.requireRecords(vo.sCount, MEMBER_SIZE);
    vo.stMember.resize(vo.sCount);
    for (AllianceMemberListVo& member : vo.stMember) {
        member.idUser = in.u32();
        member.nRank = in.u32();
        member.i64FC = in.u64Pair();
        member.szName = in.fixedStr(NAME_WIDTH);
    }
    return vo;
}

void AllianceMemberListReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const uint32_t result = in.u16();
    if (!AllianceListFrames::accepted(result)) {
        showResultError(Protocol::ALLIANCE_MEMBER_LIST, result, false);
        return;
    }
    const AllianceMemberListReceiveVo vo = decode(result, in);
    auto& members = AllianceMemberListData::getInstance();
    for (const AllianceMemberListVo& member : vo.stMember)
        members.update(std::make_shared<AllianceMemberListVo>(member));
    if (!AllianceListFrames::complete(result)) return;
    auto& observers = InterFaceManager::getInstance();
    observers.update(&IAllianceMemberList::updateMember);
    observers.update(&IAllianceDetail::updateDetail, 0);
    observers.update(&IAllianceTransferLeader::updateTransfer);
}

}  // namespace game
