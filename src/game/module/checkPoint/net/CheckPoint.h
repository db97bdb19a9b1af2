#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/checkPoint/CheckPointPassVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ReceiveVo.h"
#include "game/net/vo/SendVo.h"

namespace game {

// The actions of 5231.
class CheckPointActionType {
public:
    // The player's stage states; answered by frames 4 ending with 5.
    static constexpr uint32_t QUERY_COMPLETE_CHECKPOINT_INFO = 1;
    // Pushed: stages newly completed or changed.
    static constexpr uint32_t ADD_COMPLETE_CHECKPOINT_INFO = 2;
    // A chapter's first-pass award, named by the chapter's last stage.
    static constexpr uint32_t MSG_WARROR_PASS_ACTION_GET_FIRST_PASS_AWARD = 3;
    static constexpr uint32_t MSG_WARROR_PASS_ACTION_QUERY_LIST_DATA = 4;
    static constexpr uint32_t MSG_WARROR_PASS_ACTION_QUERY_LIST_END = 5;
};

// The fields of a checkpoint message, requests and replies alike.
struct CheckPointFields {
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nPassID = 0;
    uint32_t nParam = 0;
    uint32_t nNum = 0;
    UInt64 idUser;
    std::vector<std::shared_ptr<CheckPointPassVo>> nPassData;
};

// Request record of 5231 (`CHECKPOINT_INFO`): 24 bytes with a zero user id;
// the stage list is never sent.
class CheckPointSendVo : public SendVo, public CheckPointFields {
public:
    CheckPointSendVo();

protected:
    void fields(SendFields& out) const override;
};

// Its writer sends the record's fields in the order and widths of its layout.
using CheckPointSend = FieldsSendOf<CheckPointSendVo>;

// Reply record of 5231.
class CheckPointReceiveVo : public ReceiveVo, public CheckPointFields {
public:
    CheckPointReceiveVo() : ReceiveVo(Protocol::CHECKPOINT_INFO) {}

    // The body behind the action and result header; `nNum` is the list's size.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idUser", vo.idUser).n("nPassID", vo.nPassID).n("nParam", vo.nParam);
        f.list32("nPassData", vo.nPassData);
    }
};

// Reply reader of 5231 (`CHECKPOINT_INFO`). A result other than 0 is shown
// and ends the reading. Each stage entry refreshes the stored state in place
// or is stored new. The list's last frame (5) marks the list as
// received; it and the award reply (3) tell `ICheckPointData`. A pushed
// change (2) that passes a chapter's last stage for the first time opens
// the chapter pass dialog while the country map shows.
class CheckPointReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
