#include "game/module/alliance/net/AllianceProfile.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceProfile.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

constexpr uint32_t NAME_WIDTH = 32;
constexpr uint32_t INITIALS_WIDTH = 8;
constexpr uint32_t HEADLINE_WIDTH = 64;
// The server's word for no announcement.
constexpr const char* NO_ANNOUNCEMENT = "0";

}  // namespace

AllianceProfileSendVo::AllianceProfileSendVo() : SendVo(Protocol::ALLIANCE_PROFILE) {}

void AllianceProfileSendVo::fields(SendFields& out) const {
    out.s("sResult", sResult).s("sIcon", sIcon).s("sGiftLev", sGiftLev).s("sMemberCount", sMemberCount);
    out.s("sLanguage", sLanguage).s("sCount", sCount).n("idAlliance", idAlliance).n("nData1", nData1);
    out.n("nData2", nData2).i64("i64TotalFC", {}).i64("i64TotalPower", {}).i64("i64TotalKillNumbers", {});
    out.n("idLeader", idLeader).sz("szLeaderName", "", NAME_WIDTH).sz("szInitials", "", INITIALS_WIDTH);
    out.sz("szAllianceName", "", NAME_WIDTH).sz("szHeadline", "", HEADLINE_WIDTH);
}

AllianceProfileReceiveVo AllianceProfileReceive::decode(uint32_t result, WireReader& in) {
    AllianceProfileReceiveVo vo;
    vo.sResult = result;
    vo.sIcon = in.u16();
    vo.sGiftLev = in.u16();
    vo.sMemberCount = in.u16();
    vo.sLanguage = in.u16();
    vo.sCount = in.u16();
    vo.idAlliance = in.u32();
    vo.nData1 = in.u32();
    vo.nData2 = in.u32();
    vo.i64TotalFC = in.u64Pair();
    vo.i64TotalPower = in.u64Pair();
    vo.i64TotalKillNumbers = in.u64Pair();
    vo.idLeader = in.u32();
    vo.szLeaderName = in.fixedStr(NAME_WIDTH);
    vo.szInitials = in.fixedStr(INITIALS_WIDTH);
    vo.szAllianceName = in.fixedStr(NAME_WIDTH);
    vo.szHeadline = in.fixedStr(HEADLINE_WIDTH);
    vo.announceContent = in.fixedStr(vo.sCount);
    if (vo.announceContent == NO_ANNOUNCEMENT) vo.announceContent.clear();
    return vo;
}

void AllianceProfileReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const uint32_t result = in.u16();
    if (result > 0) {
        showResultError(Protocol::ALLIANCE_PROFILE, result, true);
        return;
    }
    const AllianceProfileReceiveVo vo = decode(result, in);
    InterFaceManager::getInstance().update(&IAllianceProfile::updateProfile, vo);
}

}  // namespace game
