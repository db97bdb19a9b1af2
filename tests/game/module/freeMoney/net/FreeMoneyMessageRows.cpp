// The freeMoney feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/module/freeMoney/net/FreeGold.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        {P::FREE_GOLD,
         "FreeGoldReceive",
         join(header(1),
              WireBytes().u32(30).u16(4).u16(1).u16(4).u16(1).u32(2).u32(3).u32(998).u32(5).u32(6).u32(7)),
         {},
         [] {
             game::FreeGoldReceiveVo vo;
             vo.nData1 = 30;
             vo.sData1 = 4;
             vo.stMsg = {std::make_shared<game::FreeGoldVo>(game::FreeGoldVo{4, 1, 2, 3, 998, 5, 6, 7})};
             return join(header(1), game::FieldsWrite::bytesOf(vo));
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // The claim of free-gold goal 4.
        {P::FREE_GOLD, "FreeGoldSend", typeid(game::FreeGoldSend), make<game::FreeGoldSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.sData1 = 4;
         }),
         WireBytes().u16(2).u16(0).u32(0).u16(4).u16(0)},
    };
}

const MessageRows rows("freeMoney", readers, writers);

}  // namespace
}  // namespace nettest
