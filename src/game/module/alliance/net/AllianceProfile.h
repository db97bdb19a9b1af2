#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5113 (`ALLIANCE_PROFILE`): the reply's layout without
// the announcement; only the alliance id is asked for, so the 64-bit values
// and the texts always go as zero and empty.
class AllianceProfileSendVo : public SendVo {
public:
    AllianceProfileSendVo();

    uint32_t sResult = 0;
    uint32_t sIcon = 0;
    uint32_t sGiftLev = 0;
    uint32_t sMemberCount = 0;
    uint32_t sLanguage = 0;
    uint32_t sCount = 0;
    uint32_t idAlliance = 0;
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
    uint32_t idLeader = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5113 from the fields of AllianceProfileSendVo; 188 bytes.
using AllianceProfileSend = FieldsSendOf<AllianceProfileSendVo>;

// Reply record of 5113: any alliance's profile.
class AllianceProfileReceiveVo {
public:
    uint32_t sResult = 0;
    uint32_t sIcon = 0;
    uint32_t sGiftLev = 0;
    uint32_t sMemberCount = 0;
    uint32_t sLanguage = 0;
    uint32_t sCount = 0;  // the announcement's byte count
    uint32_t idAlliance = 0;
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
    UInt64 i64TotalFC;
    UInt64 i64TotalPower;
    UInt64 i64TotalKillNumbers;
    uint32_t idLeader = 0;
    std::string szLeaderName;
    std::string szInitials;
    std::string szAllianceName;
    std::string szHeadline;
    std::string announceContent;  // empty when the server sends "0"

    // The body behind the result: the request's layout, then the
    // announcement of `sCount` bytes.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sIcon", vo.sIcon).s("sGiftLev", vo.sGiftLev).s("sMemberCount", vo.sMemberCount);
        f.s("sLanguage", vo.sLanguage).s("sCount", vo.sCount).n("idAlliance", vo.idAlliance);
        f.n("nData1", vo.nData1).n("nData2", vo.nData2).i64("i64TotalFC", vo.i64TotalFC);
        f.i64("i64TotalPower", vo.i64TotalPower).i64("i64TotalKillNumbers", vo.i64TotalKillNumbers);
        f.n("idLeader", vo.idLeader)
            .sz("szLeaderName", vo.szLeaderName, 32)
            .sz("szInitials", vo.szInitials, 8);
        f.sz("szAllianceName", vo.szAllianceName, 32).sz("szHeadline", vo.szHeadline, 64);
        f.sz("announceContent", vo.announceContent, vo.sCount);
    }
};

// Reply reader of 5113: opening with the result. A refusal shows its error
// dialog and reads no further; the profile goes to the profile page alone,
// no store keeps it.
class AllianceProfileReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
