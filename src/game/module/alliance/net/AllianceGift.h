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

// Writes request 5103 from the fields of AllianceGiftSendVo, with no gifts; 24 bytes.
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
    std::vector<AllianceGiftInfoVo> stInfo;

    // The body behind the action and result header: the numbers, then the
    // gifts, which the readers of a delete or a clear leave unread.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        numbers(f, vo);
        gifts(f, vo);
    }
    template <class Fields, class Vo>
    static void numbers(Fields& f, Vo& vo) {
        f.n("nData1", vo.nData1).n("nData2", vo.nData2).n("nData3", vo.nData3).n("idData", vo.idData);
    }
    template <class Fields, class Vo>
    static void gifts(Fields& f, Vo& vo) {
        f.listI32("stInfo", vo.stInfo);
    }
};

// Reader of 5103: an accepted result is 0 (whole), 2 (more to come) or 3
// (the last frame). Opening, deleting and clearing release the "gift" buttons, even when
// refused. A delete drops its gift and tells the gift page at once; a clear
// empties the store and asks the list again; a new gift is announced (a
// device notice in the background and a toast) and not filed.
class AllianceGiftReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
