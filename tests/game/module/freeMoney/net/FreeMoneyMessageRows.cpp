// The freeMoney feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/freeMoney/net/FreeGold.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        {P::FREE_GOLD, "FreeGoldReceive",
         join(header(1), WireBytes().u32(0).u16(0).u16(1).u16(4).u16(1).zeros(24))},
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
