// The pay feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/pay/net/PayDirect.h"
#include "game/module/pay/net/PayGift.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        {P::PAY_DIRECT, "PayDirectReceive",
         join(header(2), WireBytes().u32(0).u16(0).u16(1).u32(11).zeros(40))},
        {P::PAY_GIFT, "PayGiftReceive",
         join(header(2), WireBytes().u32(21).zeros(28).u16(0).u16(1).u32(700027).zeros(12))},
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
             vo.sAction = 10;
             vo.idData = 33;
         }),
         WireBytes().u16(10).u16(0).u32(33).zeros(36)},
    };
}

const MessageRows rows("pay", readers, writers);

}  // namespace
}  // namespace nettest
