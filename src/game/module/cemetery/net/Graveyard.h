#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/module/cemetery/data/GraveyardDataVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5121, the graveyard.
class GraveyardActionType {
public:
    // The fallen generals of the city `idTarget`.
    static constexpr uint32_t MSG_USER_CEMETERY_ACTION_QUERY = 1;
    // Revives the general `idTarget`.
    static constexpr uint32_t MSG_USER_CEMETERY_ACTION_REVIVE = 2;
};

// Request record of 5121 (`GRAVEYARD_INFO`) (20 bytes).
class GraveyardSendVo : public ActionSendVo {
public:
    GraveyardSendVo();

    UInt64 idTarget;
    uint32_t nData1 = 0;
    uint32_t sData1 = 0;
    uint32_t sCount = 0;

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using GraveyardSend = FieldsSendOf<GraveyardSendVo>;

// Reply record of 5121 (`GRAVEYARD_INFO`): the fallen generals of one frame.
class GraveyardReceiveVo : public ReceiveVo {
public:
    GraveyardReceiveVo() : ReceiveVo(Protocol::GRAVEYARD_INFO) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    UInt64 idTarget;      // the revived general
    uint32_t nData1 = 0;  // not used by the client
    uint32_t sData1 = 0;  // not used by the client
    std::vector<GraveyardDataVo> list;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idTarget", vo.idTarget).n("nData1", vo.nData1).s("sData1", vo.sData1).list16("list", vo.list);
    }
};

// Reply reader of 5121 (`GRAVEYARD_INFO`). The answer to a revival releases
// the request lock "revive", accepted, refused or cut short. Results 0, 2 (more frames
// follow) and 3 (the last frame) are accepted, any other is shown as an
// error. A list is emptied on its first frame only and its entries refill
// the held records; a revival removes its general and, when the graveyard
// held it and its type has a row, toasts its name. `ICemeterItem` is told
// when the list is complete (result 0 or 3).
class GraveyardReceive : public HeaderReceive {
public:
    static GraveyardReceiveVo decode(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
