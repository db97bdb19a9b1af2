// The titleOperation feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/module/titleOperation/net/TitleOperation.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// Supplies the titleOperation rows for the tables of message tests: one answer to be read and one
// request to be written. Each row pairs a filled value object with hand-laid wire bytes, so a
// field moved, resized or dropped in the message code makes the two differ.
const std::string TAG = "AB", NAME = "Ann";

std::vector<ReaderRow> readers() {
    // The third number, 1, counts the titles that follow. The two texts fill fixed widths of 8 and
    // 32 bytes, however short they are.
    return {
        {P::TITLE_OPERATION,
         "TitleOperationReceive",
         join(header(1),
              WireBytes().u32(3).u32(4).u32(1).u32(5).u32(77).u32(2).text("AB", 8).text("Ann", 32)),
         {},
         [] {
             game::TitleOperationReceiveVo vo;
             vo.idData1 = 3;
             vo.idData2 = 4;
             auto title = std::make_shared<game::TitleOperationInfoVo>();
             title->idTitle = 5;
             title->idOwner = 77;
             title->nLookFace = 2;
             title->szInitials = TAG;
             title->szOwnerName = NAME;
             vo.stTitle.push_back(title);
             return replyOf(1, 0, vo);
         }},
    };
}

// The fields left unset in the request still go out as zeros: the u16 after the action and the
// closing u32.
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
