// The pay feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/module/pay/net/PayDirect.h"
#include "game/module/pay/net/PayGift.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// Supplies the pay messages' sample data for table-driven reader and writer tests. Two of the
// reader rows describe one message twice, as bytes laid out by hand and as a value object
// serialised by FieldsWrite, so that the two forms can be held against each other. The writer rows
// pair a filled send object with the bytes it should give. The constant at the end ties both
// functions to the name "pay".
std::vector<ReaderRow> readers() {
    return {
        {P::PAY_DIRECT,
         "PayDirectReceive",
         [] {
             WireBytes body;
             body.u32(30).u16(40).u16(1);
             // The u16 of 1 just before counts the entries, and this loop fills that one entry
             // with eleven u32 values, 11 to 21. No two are alike, so swapped fields would show.
             for (uint32_t value = 11; value < 22; ++value) body.u32(value);
             return join(header(2), body);
         }(),
         {},
         [] {
             game::PayDirectReceiveVo vo;
             vo.nData1 = 30;
             vo.sData = 40;
             vo.stPay = {{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}};
             return join(header(2), game::FieldsWrite::bytesOf(vo));
         }},
        {P::PAY_GIFT,
         "PayGiftReceive",
         join(header(2), WireBytes()
                             .u32(21)
                             .u32(1)
                             .u32(2)
                             .u32(3)
                             .u32(4)
                             .u32(5)
                             .u32(6)
                             .u32(7)
                             .u16(8)
                             .u16(1)
                             .u32(700027)
                             .u32(9)
                             .u32(10)
                             .u32(11)),
         {},
         [] {
             game::PayGiftReceiveVo vo;
             vo.idData = 21;
             vo.nGotCount = 1;
             vo.nMaxGetCount = 2;
             vo.nStartTime = 3;
             vo.nEndTime = 4;
             vo.nData1 = 5;
             vo.nData2 = 6;
             vo.nData3 = 7;
             vo.sData = 8;
             // This single entry answers to the u16 of 1 that follows the 8 in the hand-made body.
             vo.stItem = {std::make_shared<game::PayGiftVo>(game::PayGiftVo{700027, 9, 10, 11})};
             return join(header(2), game::FieldsWrite::bytesOf(vo));
         }},
        // The end of a query carries nothing more.
        {P::PAY_GIFT, "PayGiftReceive", header(11)},
    };
}

std::vector<WriterRow> writers() {
    return {
        {P::PAY_DIRECT, "PayDirectSend", typeid(game::PayDirectSend),
         make<game::PayDirectSendVo>([](auto& vo) { vo.sAction = 1; }),
         WireBytes().u16(1).u16(0).u32(0).u16(0).u16(0)},
        // The claim of goal 33: its id, then zeros.
        {P::PAY_GIFT, "PayGiftSend", typeid(game::PayGiftSend), make<game::PayGiftSendVo>([](auto& vo) {
             // Two fields are set and the rest stay zero: 2 + 2 + 4 + 36 makes a body of 44 bytes.
             vo.sAction = 10;
             vo.idData = 33;
         }),
         WireBytes().u16(10).u16(0).u32(33).zeros(36)},
    };
}

// Constructed during static initialisation, without a call from a test; it receives the two
// functions themselves, not their results.
const MessageRows rows("pay", readers, writers);

}  // namespace
}  // namespace nettest
