// The treasury feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/module/treasury/net/Treasury.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        {P::BANK_INFO,
         "TreasuryReceive",
         join(header(1), WireBytes().u32(2).u32(700).u32(1).u32(3).u32(9000).u32(5000)),
         {},
         [] {
             game::TreasuryReceiveVo vo;
             vo.idData = 2;
             vo.nData = 700;
             vo.TreasuryList = {std::make_shared<game::TreasuryItemVo>(game::TreasuryItemVo{3, 9000, 5000})};
             return join(header(1), game::FieldsWrite::bytesOf(vo));
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // A deposit of 5000 into bank plan 3.
        {P::BANK_INFO, "TreasurySend", typeid(game::TreasurySend), make<game::TreasurySendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.idData = 3;
             vo.nData = 5000;
         }),
         WireBytes().u16(2).u16(0).u32(3).u32(5000).u32(0)},
    };
}

const MessageRows rows("treasury", readers, writers);

}  // namespace
}  // namespace nettest
