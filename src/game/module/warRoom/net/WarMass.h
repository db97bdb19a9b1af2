#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/march/WarMassVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/ReceiveAction.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of 5214.
class WarMassActionType {
public:
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_QUERY_ATK_RALLY = 1;
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_QUERY_DEF_RALLY = 2;
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_ADD_RALLY_SLOT = 3;
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_ADD_RALLY = 4;
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_DEL_RALLY = 5;
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_UPDATE_RALLY = 6;
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_RALLY_DATA_BEGIN = 7;
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_RALLY_DATA = 8;
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_RALLY_DATA_END = 9;
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_QUERY_ONE_RALLY = 10;
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_SYNCHRO_ONE_RALLY = 11;
    static constexpr uint32_t MSG_CLIENT_RALLY_ACTION_CANCEI_RALLY = 12;
};

// The fields of a rally message, requests and replies alike.
struct WarMassFields {
    uint32_t sAction = 0;
    uint32_t cResult = 0;
    uint32_t cNum = 0;
    uint32_t nAtkRallyCount = 0;
    uint32_t nDefRallyCount = 0;
    // Of a list frame (8) and of an added rally (4): 1 attack, 2 defence.
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    UInt64 idRally;
    std::vector<std::shared_ptr<WarMassVo>> stRallyDetail;
};

// Request record of 5214 (`WAR_MASS`): 28 bytes; the rallies are never sent.
class WarMassSendVo : public SendVo, public WarMassFields {
public:
    WarMassSendVo();

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using WarMassSend = FieldsSendOf<WarMassSendVo>;

// Reply record of 5214.
class WarMassReceiveVo : public ReceiveVo, public WarMassFields {
public:
    WarMassReceiveVo() : ReceiveVo(Protocol::WAR_MASS) {}

    // The whole body: the action, which alone makes the list's begin frame
    // (7), the result, then the rallies behind their count, which only an
    // accepted reply carries.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.s("sAction", vo.sAction).c("cResult", vo.cResult);
        rallies(f, vo);
    }
    template <class Fields, class Vo>
    static void rallies(Fields& f, Vo& vo) {
        f.c("cNum", vo.cNum).n("nAtkRallyCount", vo.nAtkRallyCount).n("nDefRallyCount", vo.nDefRallyCount);
        f.n("nParam1", vo.nParam1).n("nParam2", vo.nParam2).i64("idRally", vo.idRally);
        f.counted("stRallyDetail", vo.stRallyDetail, vo.cNum);
    }
};

// Reply reader of 5214 (`WAR_MASS`): the record's action, its result and,
// but for the list's begin frame (7), which ends at its action, and for a
// refusal, its rallies. A result other than 0 is shown and ends the reading. An entry of a stored rally
// refreshes it in place; the defence list (2), added rallies (4) and list frames (8, by `nParam1`) file
// entries, other actions file none. Then: an added rally toasts, a removal (5) drops the rally, an update (6)
// asks for that rally again, and 4, 5, 9 and 11 tell `IWarRoom`.
class WarMassReceive : public ReceiveAction {
public:
    void processor(rt::ByteArray& bytes) override;
};

}  // namespace game
