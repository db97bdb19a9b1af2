// The dayLogin feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/dayLogin/net/DayLogin.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        {P::DAY_LOGIN,
         "DayLoginReceive",
         join(header(1), WireBytes().u32(3).u32(4).u16(5).u16(1).u16(1).u16(2).u32(6).u32(7)),
         {},
         [] {
             game::DayLoginReceveVo vo;
             vo.totalDay = 3;
             vo.nData1 = 4;
             vo.sData1 = 5;
             vo.sCount = 1;
             vo.stData = {{1, 2, 6, 7}};
             return join(header(1), game::FieldsWrite::bytesOf(vo));
         }},
        // A claim's answer: the kind claimed, no entries behind its count.
        {P::DAY_LOGIN, "DayLoginReceive", join(header(2), WireBytes().u32(3).u32(0).u16(1).u16(1))},
    };
}

std::vector<WriterRow> writers() {
    return {
        // A milestone claim: the day, then the kind.
        {P::DAY_LOGIN, "DayLoginSend", typeid(game::DayLoginSend), make<game::DayLoginSendVo>([](auto& vo) {
             vo.action = 2;
             vo.nData1 = 15;
             vo.sData1 = 2;
         }),
         WireBytes().u16(2).u16(0).u32(0).u32(15).u16(2).u16(0)},
    };
}

const MessageRows rows("dayLogin", readers, writers);

}  // namespace
}  // namespace nettest
