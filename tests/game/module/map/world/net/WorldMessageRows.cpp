// The map/world feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        {P::MUT_SERVER_LIST, "ServerListReceive",
         WireBytes().u16(1).u16(0).u32(3).u32(0).u32(0).u32(0).u32(1).u32(1).u32(7).zeros(100).u64(0, 0)},
        {P::SERVER_GROUP_SCORE, "ServerGroupScoreReceive",
         WireBytes().u16(1).u16(0).u32(5).zeros(8).u16(1).u16(0).u32(3).u32(900)},
    };
}

std::vector<WriterRow> writers() {
    return {
        actionRow<game::ServerListSendVo, game::ServerListSend>(P::MUT_SERVER_LIST, "ServerListSend"),
        {P::SERVER_GROUP_SCORE, "ServerGroupScoreSend", typeid(game::ServerGroupScoreSend),
         make<game::ServerGroupScoreSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.stMsg.push_back({3, 400});
         }),
         WireBytes().u16(1).u16(0).u32(0).u32(0).u32(0).u16(0).u16(0)},
    };
}

const MessageRows rows("map/world", readers, writers);

}  // namespace
}  // namespace nettest
