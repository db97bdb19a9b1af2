// The prison feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/prison/net/PrisonInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        // The last frame of the own prison with one 72-byte prisoner, its values told apart.
        {P::PRISON_INFO,
         "PrisonInfoReceive",
         join(header(1, 3), WireBytes()
                                .u64(33, 0)
                                .u32(1)
                                .u64(31, 0)
                                .u32(10001)
                                .u32(8)
                                .u16(0)
                                .u16(4)
                                .u16(3)
                                .u16(1)
                                .u32(11)
                                .u32(12)
                                .u32(13)
                                .u32(14)
                                .text("Orin", 32)),
         {},
         [] {
             game::PrisonInfoReceiveVo prison;
             prison.i64Data = game::UInt64(33, 0);
             prison.list = {{game::UInt64(31, 0), 10001, 8, 0, 4, 3, 1, 11, 12, 13, 14, "Orin"}};
             return join(header(1, 3), game::FieldsWrite::bytesOf(prison));
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // Another player's prisoners: the player in the low word.
        {P::PRISON_INFO, "PrisonInfoSend", typeid(game::PrisonInfoSend),
         make<game::PrisonInfoVo>([](auto& vo) {
             vo.action = 5;
             vo.i64Data = game::UInt64(4242, 0);
         }),
         WireBytes().u16(5).u16(0).u64(4242, 0).u32(0)},
        {P::PRISON_INFO, "PrisonInfoSend", typeid(game::PrisonInfoSend),
         make<game::PrisonInfoVo>([](auto& vo) {
             vo.action = 5;
             vo.i64Data = game::UInt64(88, 0);
         }),
         WireBytes().u16(5).u16(0).u64(88, 0).u32(0)},
    };
}

const MessageRows rows("prison", readers, writers);

}  // namespace
}  // namespace nettest
