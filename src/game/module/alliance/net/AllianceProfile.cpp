/*
 * Requests one alliance's profile and hands the reply straight to the observing page. Both
 * directions share a fixed layout, and the reply adds an announcement of variable length at its
 * end.
 */
#include "game/module/alliance/net/AllianceProfile.h"

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceProfile.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

// These widths must equal the literals 32, 8 and 64 in AllianceProfileReceiveVo::fields; a changed
// width shifts every field behind it.
constexpr uint32_t NAME_WIDTH = 32;
constexpr uint32_t INITIALS_WIDTH = 8;
constexpr uint32_t HEADLINE_WIDTH = 64;
// The server's word for no announcement.
constexpr const char* NO_ANNOUNCEMENT = "0";

}  // namespace

AllianceProfileSendVo::AllianceProfileSendVo() : SendVo(Protocol::ALLIANCE_PROFILE) {}

void AllianceProfileSendVo::fields(SendFields& out) const {
    // Six 16-bit and four 32-bit fields take 28 bytes, three 64-bit values 24, and the texts 32 +
    // 8 + 32 + 64 = 136, which gives 188.
    out.s("sResult", sResult).s("sIcon", sIcon).s("sGiftLev", sGiftLev).s("sMemberCount", sMemberCount);
    out.s("sLanguage", sLanguage).s("sCount", sCount).n("idAlliance", idAlliance).n("nData1", nData1);
    out.n("nData2", nData2).i64("i64TotalFC", {}).i64("i64TotalPower", {}).i64("i64TotalKillNumbers", {});
    out.n("idLeader", idLeader).sz("szLeaderName", "", NAME_WIDTH).sz("szInitials", "", INITIALS_WIDTH);
    out.sz("szAllianceName", "", NAME_WIDTH).sz("szHeadline", "", HEADLINE_WIDTH);
}

void AllianceProfileReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const uint32_t result = in.u16();
    // The profile comes in a single frame, so 2 and 3 are refusals here, unlike in the list
    // replies.
    if (result > 0) {
        showResultError(Protocol::ALLIANCE_PROFILE, result, true);
        return;
    }
    auto vo = FieldsRead::record<AllianceProfileReceiveVo>(in);
    vo.sResult = result;
    if (vo.announceContent == NO_ANNOUNCEMENT) vo.announceContent.clear();
    InterFaceManager::getInstance().update(&IAllianceProfile::updateProfile, vo);
}

}  // namespace game
