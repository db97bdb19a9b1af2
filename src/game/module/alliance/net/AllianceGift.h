#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/module/alliance/data/AllianceGiftInfoVo.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5103.
class AllianceGiftActionType {
public:
    static constexpr uint32_t MSG_ALLIANCE_GIFT_ACTION_QUERY = 1;
    static constexpr uint32_t MSG_ALLIANCE_GIFT_ACTION_OPEN = 2;
    static constexpr uint32_t MSG_ALLIANCE_GIFT_ACTION_DEL = 3;
    static constexpr uint32_t MSG_ALLIANCE_GIFT_ACTION_CLEAR = 4;
    static constexpr uint32_t MSG_ALLIANCE_GIFT_ACTION_GET = 5;  // a new gift, pushed by the server
};

// Request record of 5103 (`ALLIANCE_GIFT`): the gifts wanted, or the gift to
// open or delete. No request carries gift records, so its list is always empty.
class AllianceGiftSendVo : public ActionSendVo {
public:
    AllianceGiftSendVo();

    int32_t nData1 = 0;  // the query: the most gifts wanted
    int32_t nData2 = 0;
    int32_t nData3 = 0;
    int32_t idData = 0;  // the gift opened or deleted

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5103: u16 action, u16 0, four i32, i32 count 0; 24 bytes.
using AllianceGiftSend = FieldsSendOf<AllianceGiftSendVo>;

// Reply record of 5103: one frame of gifts, with the alliance's gift level
// (`nData1`) and its experience gathered and needed (`nData2`, `nData3`).
class AllianceGiftReceiveVo {
public:
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    int32_t nData1 = 0;
    int32_t nData2 = 0;
    int32_t nData3 = 0;
    int32_t idData = 0;
    uint32_t nCount = 0;
    std::vector<std::shared_ptr<AllianceGiftInfoVo>> stInfo;
};

// Reader of 5103: u16 action, u16 result, then for an accepted result (0
// whole, 2 more to come, 3 the last frame) four i32, i32 count and 64-byte
// gifts (i32 id, two i16, fourteen i32), not read for a delete or a clear.
// Opening, deleting and clearing release the "gift" buttons, even when
// refused. A delete drops its gift and tells the gift page at once; a clear
// empties the store and asks the list again; a new gift is announced (a
// device notice in the background and a toast) and not filed.
class AllianceGiftReceive : public HeaderReceive {
public:
    static constexpr size_t ENTRY_SIZE = 64;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
