// The titleOperation feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/titleOperation/net/TitleOperation.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        {P::TITLE_OPERATION, "TitleOperationReceive",
         join(header(1), WireBytes().u32(0).u32(0).u32(1).u32(5).u32(77).u32(2).text("", 8).text("Ann", 32))},
    };
}

std::vector<WriterRow> writers() {
    return {
        // Title 5 granted to city 77.
        {P::TITLE_OPERATION, "TitleOperationSend", typeid(game::TitleOperationSend),
         make<game::TitleOperationSendVo>([](auto& vo) {
             vo.sAction = 2;
             vo.idData1 = 77;
             vo.idData2 = 5;
         }),
         WireBytes().u16(2).u16(0).u32(77).u32(5).u32(0)},
    };
}

const MessageRows rows("titleOperation", readers, writers);

}  // namespace
}  // namespace nettest
