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

// Writes request 5102 from the fields of AllianceHelpSendVo, the reply's
// contribution and its limit zero; 16 bytes.
using AllianceHelpSend = FieldsSendOf<AllianceHelpSendVo>;

// Reply record of 5102: one frame of the help board.
class AllianceHelpReceiveVo {
public:
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nContribution = 0;
    uint32_t nContributionUpperLimit = 0;
    UInt64 i64Data1;  // the request the action concerned
    std::vector<AllianceHelpInfo> stInfo;

    // The body behind the action and result header: the contribution, which
    // every result carries, then the board, which only an accepted one does.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        contribution(f, vo);
        board(f, vo);
    }
    template <class Fields, class Vo>
    static void contribution(Fields& f, Vo& vo) {
        f.n("nContribution", vo.nContribution).n("nContributionUpperLimit", vo.nContributionUpperLimit);
    }
    template <class Fields, class Vo>
    static void board(Fields& f, Vo& vo) {
        f.i64("i64Data1", vo.i64Data1).list32("stInfo", vo.stInfo);
    }
};

// Reader of 5102: every result carries the contribution and its limit, an
// accepted one (0 whole, 2 more to come, 3 the last frame) the board behind
// them. Helping releases the "help" buttons, and so does
// every refusal, which changes nothing else. The query's list is emptied on
// the first frame of its answer only, so an answer in several frames keeps
// them all; another member's request that the player just helped is a toast.
// A whole answer tells the help views.
class AllianceHelpReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    // The last accepted query frame said more were to come.
    bool _queryContinues = false;
};

}  // namespace game
