#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/vo/ItemVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5009, the small-item message.
class MiniItemsActionType {
public:
    // Server texts of items: a mail's, a ranking's prizes.
    static constexpr uint32_t ACTION_MAIL_ITEM = 1;
    static constexpr uint32_t ACTION_TOP_LIST_PRIZE = 2;
    // The player's error report, and the answer that took it.
    static constexpr uint32_t ACTION_REPORT_WRITE = 3;
    // The player's new signature, and the answer that set it.
    static constexpr uint32_t ACTION_SIGNATURE_SET = 4;
    // The first king of the server: its id and name.
    static constexpr uint32_t ACTION_FIRST_KING = 5;
};

// Request record of 5009 (`MINI_ITEMS`): an error report or a signature in
// `szContent`, which never reaches a log line.
class MiniItemsSendVo : public ActionSendVo {
public:
    MiniItemsSendVo();

    uint32_t nData1 = 0;
    UInt64 i64RelatioID;
    uint32_t nData2 = 0;
    uint32_t sData1 = 0;
    uint32_t sCount = 0;  // not written
    std::string szContent;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5009: u16 action, u16 0, u32, U64Pair, u32, u16, then the
// text as an AmfSizedText with a u16 length (its size as an AMF 3 string,
// the UTF-8 zero-filled to it; the text is never cut).
using MiniItemsSend = FieldsSendOf<MiniItemsSendVo>;

// Reply record of 5009, with the items its text names.
class MiniItemsReceiveVo : public ReceiveVo {
public:
    MiniItemsReceiveVo() : ReceiveVo(Protocol::MINI_ITEMS) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nData1 = 0;
    uint32_t nData2 = 0;
    uint32_t sData1 = 0;
    uint32_t sCount = 0;
    std::string szContent;
    UInt64 i64RelatioID;
    std::vector<ItemVo> items;

    // `items` from the text: items joined by "&", each its item type, data
    // 1, data 2 and amount joined by "_"; a missing or non-numeric value is
    // 0, values past the fourth are ignored (an empty text gives one item of
    // zeros).
    void stringToItems();

    // The body behind the action and result header; `sCount` is the text's byte length.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nData1", vo.nData1).i64("i64RelatioID", vo.i64RelatioID).n("nData2", vo.nData2);
        f.s("sData1", vo.sData1).s("sCount", vo.sCount).sz("szContent", vo.szContent, vo.sCount);
    }
};

// Reply reader of 5009 (`MINI_ITEMS`); its text ends at its length or at a
// zero byte before it. For the answers to a report (3) and a signature (4) a
// result other than 0 is a refusal: it is shown in the error dialog and
// nothing else happens (a refused report is not taken for thanks); the
// pushes (1, 2, 5) go on whatever their result. Then, by action: a report taken (3) closes the report
// page and thanks the player; a signature (4) becomes the player's; the
// first king (5) is kept and its views told. Then every small-item view
// gets the record.
class MiniItemsReceive : public HeaderReceive {
public:
    static MiniItemsReceiveVo decodeMiniItems(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
