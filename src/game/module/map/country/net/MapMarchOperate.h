#pragma once

#include <cstdint>
#include <vector>

#include "game/data/vo/MapArmyVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of 5207 (3, 4, 9 and 14 are not used).
class MapMarchOperateActionType {
public:
    static constexpr uint32_t MAP_MARCH_ACTION_START_MARCH = 1;
    static constexpr uint32_t MAP_MARCH_ACTION_CALL_BACK = 2;
    // The troops of a march.
    static constexpr uint32_t MAP_MARCH_ACTION_QUERY_MARCH_ARMY = 5;
    // The time (nParam) and cost (nParam2) a march would take.
    static constexpr uint32_t MAP_MARCH_ACTION_QUERY_MARCH_TIME = 6;
    // The lists, answered by 5208 begin, member and end frames.
    static constexpr uint32_t MSG_MARCH_ACTION_QUERY_EMBASSY_MARCH = 7;
    static constexpr uint32_t MSG_MARCH_ACTION_QUERY_RALLY_MARCH = 8;
    static constexpr uint32_t MSG_MARCH_ACTION_QUERY_WATCH_TOWER_MARCH = 10;
    // Answered by 5227.
    static constexpr uint32_t MSG_MARCH_ACTION_QUERY_WATCH_TOWER_MARCH_DETAIL = 11;
    // Every reinforcement stationed in the embassy sent back.
    static constexpr uint32_t CALL_BACK_ALL_EMBASSY = 12;
    // The embassy's capacity (nParam) and the troops there (nParam2).
    static constexpr uint32_t QUERY_EMBASSY_CAPACITY = 13;
    // Whether the target city has a market.
    static constexpr uint32_t MSG_MARCH_ACTION_QUERY_MACKET = 15;
    // The player's own marches, as 5208 action 3.
    static constexpr uint32_t MSG_MARCH_ACTION_QUERY_OWNER_MARCH = 16;
};

// The fields of a march operation, requests and replies alike.
struct MapMarchOperateFields {
    uint32_t sAction = 0;
    uint32_t cResult = 0;
    uint32_t cNum = 0;
    uint32_t sMarchType = 0;
    uint32_t sWithHero = 0;
    uint32_t idUser = 0;
    uint32_t nParam = 0;
    uint32_t nParam2 = 0;
    uint32_t nPosX = 0;
    uint32_t nPosY = 0;
    UInt64 idMarch;
    // Of a march start or time query: the leading general's instance id.
    UInt64 i64Param;
    std::vector<MapArmyVo> vos;
};

// Request record of 5207 (`MAP_MARCH_OPERATE`): 44 bytes and 8 per troop
// entry; the count sent is the number of entries, whatever `cNum` holds.
class MapMarchOperateSendVo : public SendVo, public MapMarchOperateFields {
public:
    MapMarchOperateSendVo();

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using MapMarchOperateSend = FieldsSendOf<MapMarchOperateSendVo>;

// Reply record of 5207.
class MapMarchOperateReceiveVo : public ReceiveVo, public MapMarchOperateFields {
public:
    MapMarchOperateReceiveVo() : ReceiveVo(Protocol::MAP_MARCH_OPERATE) {}

    // The whole body: the action, the head every result carries, then the
    // troops its count names, which only an accepted reply is read for.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sAction", vo.sAction);
        head(f, vo);
        troops(f, vo);
    }
    template <class Fields, class Vo>
    static void head(Fields& f, Vo& vo) {
        f.c("cResult", vo.cResult)
            .c("cNum", vo.cNum)
            .s("sMarchType", vo.sMarchType)
            .s("sWithHero", vo.sWithHero);
        f.n("idUser", vo.idUser).n("nParam", vo.nParam).n("nParam2", vo.nParam2);
        f.n("nPosX", vo.nPosX).n("nPosY", vo.nPosY).i64("idMarch", vo.idMarch).i64("i64Param", vo.i64Param);
    }
    // The troop record is the views' too: its table stands beside the message.
    template <class Fields, class Vo>
    static void troops(Fields& f, Vo& vo) {
        f.counted("vos", vo.vos, vo.cNum,
                  [](auto& t, auto& troop) { t.n("type", troop.type).n("num", troop.num); });
    }
};

// Reply reader of 5207 (`MAP_MARCH_OPERATE`): the action, read first, then
// the record's head and, for an accepted reply, its troops. A result of 48 while one market check
// is out sends the check once more without a word; every other refused
// result is shown (a second 48 also resets the market counter) and ends the
// reading. A capacity answer (13) writes the free room into the pending
// march and runs the pending hook once; a market answer (15) resets the
// counter and tells `IMarketExist` alone; a trade march started (1) toasts.
// Every other successful reply, those included, goes to
// `ICountryMarchOperateRespond`.
class MapMarchOperateReceive : public ReceiveAction {
public:
    // The result that a first market check is retried on.
    static constexpr uint32_t MARKET_RETRY_RESULT = 48;

    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
