#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/GeneralsCatchedInfoVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5138, one general.
class GeneralsInfoActionType {
public:
    // The general's detail (the owner and the instance id).
    static constexpr uint32_t MSG_GAME_WARRIOR_ACTION_QUERY = 1;
    // A general of the type `idWarrior` from its fragments.
    static constexpr uint32_t MSG_GAME_WARRIOR_ACTION_COMPOSE = 2;
    static constexpr uint32_t MSG_GAME_WARRIOR_ACTION_DECOMPOSE = 3;
    static constexpr uint32_t MSG_GAME_WARRIOR_ACTION_REVIVE = 4;
    // Pays the bounty `nData1`; its reply ends after the result.
    static constexpr uint32_t MSG_GAME_WARRIOR_ACTION_REWARD = 5;
    // Stations the general in the city.
    static constexpr uint32_t MSG_GAME_WARRIOR_ACTION_DEFENSE = 6;
    // Experience from `nData1` items of the bag item `i64Data1`.
    static constexpr uint32_t MSG_GAME_WARRIOR_ACTION_ADD_EXP = 7;
    static constexpr uint32_t MSG_GAME_WARRIOR_ACTION_STAR_LEV_UP = 8;
    // Withdraws the stationed general.
    static constexpr uint32_t MSG_GAME_WARRIOR_ACTION_DEFENSE_CANCEL = 9;
};

// Request record of 5138 (`GENERALS_INFO`): an action on one general (52 bytes).
class GeneralsInfoSendVo : public ActionSendVo {
public:
    GeneralsInfoSendVo();

    uint32_t idWarrior = 0;  // the general type
    UInt64 i64WarriorID;     // the general
    UInt64 idOnwer;          // its owner (a city id)
    uint32_t sLev = 0;
    uint32_t sState = 0;
    uint32_t nCurLevExp = 0;
    uint32_t nNextLevExp = 0;
    uint32_t sStar = 0;
    uint32_t sCount = 0;
    uint32_t nData1 = 0;  // the bounty (5) or the item count (7)
    UInt64 i64Data1;      // the bag item (7)

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using GeneralsInfoSend = FieldsSendOf<GeneralsInfoSendVo>;

// Reply record of 5138 (`GENERALS_INFO`): one general and who holds it.
class GeneralsInfoReceiveVo : public ReceiveVo {
public:
    GeneralsInfoReceiveVo() : ReceiveVo(Protocol::GENERALS_INFO) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t idWarrior = 0;
    UInt64 i64WarriorID;
    UInt64 idOnwer;
    uint32_t sLev = 0;
    uint32_t sState = 0;
    uint32_t nCurLevExp = 0;
    uint32_t nNextLevExp = 0;
    uint32_t sStar = 0;
    uint32_t sCount = 0;
    uint32_t nData1 = 0;
    UInt64 i64Data1;
    // As many as `sCount` says, behind `i64Data1`.
    std::vector<GeneralsCatchedInfoVo> stCatchedInfo;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idWarrior", vo.idWarrior).i64("i64WarriorID", vo.i64WarriorID).i64("idOnwer", vo.idOnwer);
        f.s("sLev", vo.sLev).s("sState", vo.sState).n("nCurLevExp", vo.nCurLevExp);
        f.n("nNextLevExp", vo.nNextLevExp).s("sStar", vo.sStar).s("sCount", vo.sCount).n("nData1", vo.nData1);
        f.i64("i64Data1", vo.i64Data1).counted("stCatchedInfo", vo.stCatchedInfo, vo.sCount);
    }
};

// Reply reader of 5138 (`GENERALS_INFO`). Every reply, accepted, refused or cut short,
// releases the request lock "use_quick" (experience is added through the
// item-use panel). Results 0, 2 and 3 are accepted, any other is shown as an
// error. A paid bounty toasts and carries nothing more. Otherwise the record
// is read; with result 0 or 3 a withdrawn station clears the stationed
// general (and `IGeneralsList` hears of it) and `IGeneralsInfo` gets the
// record; `ITimeQueue` is told for every accepted reply.
class GeneralsInfoReceive : public HeaderReceive {
public:
    static GeneralsInfoReceiveVo decode(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
