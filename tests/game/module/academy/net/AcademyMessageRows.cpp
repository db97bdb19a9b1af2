// The academy feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/academy/net/TechInfo.h"
#include "game/module/academy/net/TechOperate.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        headerRow(P::TECH_OPERATE, "TechOperateReceive"),
        {P::TECH_INFO,
         "TechInfoReceive",
         join(header(2, 1), WireBytes().u32(1).u32(10).u16(1).u16(3)),
         {},
         [] {
             return replyOf(2, 1, game::TechInfoReceiveVo{{{10, 1, 3}}});
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // The research query: the action alone.
        {P::TECH_INFO, "TechInfoSend", typeid(game::TechInfoSend),
         make<game::TechInfoSendVo>([](auto& vo) { vo.action = 1; }), WireBytes().u16(1)},
        // Studying tech 3 at once.
        {P::TECH_OPERATE, "TechOperateSend", typeid(game::TechOperateSend),
         make<game::TechOperateSendVo>([](auto& vo) {
             vo.action = 2;
             vo.techId = 3;
         }),
         WireBytes().u16(2).u16(0).u32(3)},
    };
}

const MessageRows rows("academy", readers, writers);

}  // namespace
}  // namespace nettest
