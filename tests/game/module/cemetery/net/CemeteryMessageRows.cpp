// The cemetery feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/cemetery/net/Graveyard.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// Pairs the cemetery messages' bytes with the value objects they stand for. A reader row holds a
// received body and the same message built from fields, while a writer row holds fields and the
// body they must become. Both functions are handed to the rows object at the end.
std::vector<ReaderRow> readers() {
    return {
        // The graveyard with one 64-byte grave.
        {P::GRAVEYARD_INFO,
         "GraveyardReceive",
         join(header(1), WireBytes()
                             .u64(0, 0)
                             .u32(0)
                             .u16(0)
                             .u16(1)
                             .u64(41, 0)
                             .u32(10001)
                             .u32(8)
                             .u16(3)
                             .u16(1)
                             .u16(2)
                             .u16(4)
                             .u32(100)
                             .u32(200)
                             .text("Orin", 32)),
         {},
         [] {
             // The braces fill the grave by position, so they must keep the order of the bytes
             // above: 8 + 4 + 4 + 4 x 2 + 4 + 4 + 32 = 64.
             game::GraveyardReceiveVo graves;
             graves.list = {{game::UInt64(41, 0), 10001, 8, 3, 1, 2, 4, 100, 200, "Orin"}};
             return join(header(1), game::FieldsWrite::bytesOf(graves));
         }},
    };
}

std::vector<WriterRow> writers() {
    // Both halves are set and differ, so a writer that swapped or dropped one would miss u64(9,
    // 1).
    const game::UInt64 piece(9, 1);
    return {
        {P::GRAVEYARD_INFO, "GraveyardSend", typeid(game::GraveyardSend),
         make<game::GraveyardSendVo>([=](auto& vo) {
             // Fields left unset go out as the zeros in the expected body.
             vo.sAction = 2;
             vo.idTarget = piece;
         }),
         WireBytes().u16(2).u16(0).u64(9, 1).u32(0).u16(0).u16(0)},
    };
}

const MessageRows rows("cemetery", readers, writers);

}  // namespace
}  // namespace nettest
