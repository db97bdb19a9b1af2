// The vip feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/module/vip/net/VipInfo.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        {P::VIP_INFO,
         "VipInfoReceive",
         join(header(1), WireBytes().u32(1).u32(2).u32(3).u32(4).u32(5).u32(6)),
         {},
         [] {
             game::VIPReceiveVo vo;
             vo.vip = {1, 2, 3, 4, 5, 6};
             return join(header(1), game::FieldsWrite::bytesOf(vo));
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        {P::VIP_INFO, "VipInfoSend", typeid(game::VipInfoSend),
         make<game::VIPSendVo>([](auto& vo) { vo.sAction = 1; }), WireBytes().u16(1).u16(0).zeros(24)},
    };
}

const MessageRows rows("vip", readers, writers);

}  // namespace
}  // namespace nettest
