#pragma once

#include <cstdint>
#include <string>

#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/SendVo.h"

namespace game {

class WireReader;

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

// Writes request 5113: six u16 (result, icon, gift level, members, language,
// count), three u32 (alliance, two values), three U64Pair, u32 leader, 32-,
// 8-, 32- and 64-byte leader name, initials, name and headline; 188 bytes.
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
};

// Reply reader of 5113: the request's layout, opening with the result, then
// the announcement. A refusal shows its error dialog and reads no further;
// the profile goes to the profile page alone, no store keeps it.
class AllianceProfileReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;

    static AllianceProfileReceiveVo decode(uint32_t result, WireReader& in);
};

}  // namespace game
