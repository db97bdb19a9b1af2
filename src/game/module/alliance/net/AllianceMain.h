#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5109 (`ALLIANCE_MAIN`): the result, then its reply's
// table (AllianceMainReceiveVo), all zero and empty when sent.
class AllianceMainSendVo : public SendVo {
public:
    AllianceMainSendVo();

    int32_t sResult = 0;
    int32_t sMemberCount = 0;
    int32_t sGiftLev = 0;
    int32_t sRank = 0;
    int32_t nTotalHonor = 0;
    UInt64 i64TotalFC;
    UInt64 i64CityFC;
    int32_t sCityPosX = 0;
    int32_t sCityPosY = 0;
    std::string szLeaderName;
    std::string szHeadline;
    std::string szAllianceName;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5109 from the fields of AllianceMainSendVo; 160 bytes.
using AllianceMainSend = FieldsSendOf<AllianceMainSendVo>;

// Reply record of 5109: the own alliance's main page.
class AllianceMainReceiveVo {
public:
    uint32_t sResult = 0;
    uint32_t sMemberCount = 0;
    uint32_t sGiftLev = 0;
    uint32_t sRank = 0;  // the player's own rank, 5 the leader
    uint32_t nTotalHonor = 0;
    UInt64 i64TotalFC;
    UInt64 i64CityFC;  // carried, shown nowhere
    uint32_t sCityPosX = 0;
    uint32_t sCityPosY = 0;
    std::string szLeaderName;
    std::string szHeadline;  // "0" is shown as no headline
    std::string szAllianceName;

    // The body behind the result, the request's (AllianceMainSendVo) as well.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sMemberCount", vo.sMemberCount).s("sGiftLev", vo.sGiftLev).s("sRank", vo.sRank);
        f.n("nTotalHonor", vo.nTotalHonor).i64("i64TotalFC", vo.i64TotalFC).i64("i64CityFC", vo.i64CityFC);
        f.s("sCityPosX", vo.sCityPosX).s("sCityPosY", vo.sCityPosY).sz("szLeaderName", vo.szLeaderName, 32);
        f.sz("szHeadline", vo.szHeadline, 64).sz("szAllianceName", vo.szAllianceName, 32);
    }
};

// Reply reader of 5109: the request's layout, opening with the result. A
// refusal shows its error dialog and reads no further. The reply writes the
// alliance fields of the player record, then tells the help views ([1]) and
// the main page.
class AllianceMainReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
