#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/alliancevo/AllianceHelpInfo.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5102.
class AllianceHelpActionType {
public:
    static constexpr uint32_t MSG_ALLIANCE_HELP_ACTION_QUERY = 1;
    static constexpr uint32_t MSG_ALLIANCE_HELP_ACTION_UPDATE = 2;  // pushed by the server
    static constexpr uint32_t MSG_ALLIANCE_HELP_ACTION_HELP = 3;
    static constexpr uint32_t MSG_ALLIANCE_HELP_ACTION_HELP_DELETE = 4;  // pushed by the server
    static constexpr uint32_t MSG_ALLIANCE_HELP_ACTION_HELP_ALL = 5;
};

// Request record of 5102 (`ALLIANCE_HELP`): a help action and its 64-bit parameter.
class AllianceHelpSendVo : public ActionSendVo {
public:
    AllianceHelpSendVo();

    UInt64 i64Data1;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5102: u16 action, u16 0, two zero u32 (where the reply
// carries the contribution and its limit), U64Pair parameter; 16 bytes.
using AllianceHelpSend = FieldsSendOf<AllianceHelpSendVo>;

// Reply record of 5102: one frame of the help board.
class AllianceHelpReceiveVo {
public:
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nContribution = 0;
    uint32_t nContributionUpperLimit = 0;
    UInt64 i64Data1;  // the request the action concerned
    uint32_t nCount = 0;
    std::vector<AllianceHelpInfo> stInfo;
};

// Reader of 5102: u16 action, u16 result, u32 contribution, u32 its limit,
// then for an accepted result (0 whole, 2 more to come, 3 the last frame)
// U64Pair request id, u32 count and 60-byte requests (U64Pair id, four u32,
// two u16, a 32-byte name). Helping releases the "help" buttons, and so does
// every refusal, which changes nothing else. The query's list is emptied on
// the first frame of its answer only, so an answer in several frames keeps
// them all; another member's request that the player just helped is a toast.
// A whole answer tells the help views.
class AllianceHelpReceive : public HeaderReceive {
public:
    static constexpr size_t ENTRY_SIZE = 60;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    // The last accepted query frame said more were to come.
    bool _queryContinues = false;
};

}  // namespace game
