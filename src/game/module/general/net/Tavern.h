#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/general/TavernWarriorInfoVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5137, recruiting at the training ground. The pulls
// come in a gold form (2 to 4) and a coins form (5 to 7), chosen by the
// recruiting currency.
class TavernActionType {
public:
    static constexpr uint32_t MSG_GAME_TAVERN_ACTION_QUERY = 1;
    static constexpr uint32_t MSG_GAME_TAVERN_ACTION_RECRUIT = 2;
    static constexpr uint32_t MSG_GAME_TAVERN_ACTION_RECRUIT_FREE = 3;
    static constexpr uint32_t MSG_GAME_TAVERN_ACTION_RECRUIT_MULTI = 4;
    static constexpr uint32_t MSG_GAME_TAVERN_ACTION_RECRUIT_NEW = 5;
    static constexpr uint32_t MSG_GAME_TAVERN_ACTION_RECRUIT_FREE_NEW = 6;
    static constexpr uint32_t MSG_GAME_TAVERN_ACTION_RECRUIT_MULTI_NEW = 7;
    // The state of the recruit screen.
    static constexpr uint32_t MSG_GAME_TAVERN_ACTION_QUERY_NEW = 8;
};

// Request record of 5137 (`TAVERN`): only its action is set (20 bytes).
class TavernSendVo : public ActionSendVo {
public:
    TavernSendVo();

    uint32_t nLastRefreshTime = 0;
    uint32_t nNextRefreshTime = 0;
    uint32_t nData1 = 0;
    uint32_t sData1 = 0;
    uint32_t sCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using TavernSend = FieldsSendOf<TavernSendVo>;

// Reply record of 5137 (`TAVERN`).
class TavernReceiveVo : public ReceiveVo {
public:
    TavernReceiveVo() : ReceiveVo(Protocol::TAVERN) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    // The featured item of the screen.
    TavernWarriorInfoVo pushItem;
    uint32_t nFreeTime = 0;  // seconds to the next free pull
    uint32_t nRecruitPrice = 0;
    uint32_t nMultiRecruitPrice = 0;
    // The pull counters: pulls made times 10000 plus the pulls allowed.
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
    uint32_t sData1 = 0;  // the currency: 102 coins, else gold
    std::vector<TavernWarriorInfoVo> items;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        TavernWarriorInfoVo::fields(f, vo.pushItem);
        f.n("nFreeTime", vo.nFreeTime).n("nRecruitPrice", vo.nRecruitPrice);
        f.n("nMultiRecruitPrice", vo.nMultiRecruitPrice).n("nData1", vo.nData1).n("nData2", vo.nData2);
        f.s("sData1", vo.sData1).list16("items", vo.items);
    }
};

// Reply reader of 5137 (`TAVERN`). Every reply, accepted, refused or cut short,
// releases the request lock "recruit". A result other than 0 is shown as an
// error and tells the recruit screen that no pull took place (`IGymnons2`
// with 0). Otherwise the store takes the prices, counters, currency,
// featured item and free timer, and holds the drawn items of a pull (none
// for a query); the screen hears of a query through `IGymnons`, of a pull
// through `IGymnons2` with 10 or 1.
class TavernReceive : public HeaderReceive {
public:
    static TavernReceiveVo decode(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
