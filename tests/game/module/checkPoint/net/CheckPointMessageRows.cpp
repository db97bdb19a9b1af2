// The checkPoint feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/data/vo/checkPoint/CheckPointPassVo.h"
#include "game/module/checkPoint/net/CheckPoint.h"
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
        {P::CHECKPOINT_INFO,
         "CheckPointReceive",
         join(header(4),
              WireBytes().u64(7, 8).u32(4008).u32(3).u32(1).u32(1001).u32(60).u32(2).u16(1).u16(0)),
         {},
         [] {
             game::CheckPointReceiveVo vo;
             vo.idUser = game::UInt64(7, 8);
             vo.nPassID = 4008;
             vo.nParam = 3;
             vo.nPassData = {
                 std::make_shared<game::CheckPointPassVo>(game::CheckPointPassVo{1001, 60, 2, 1, 0})};
             return join(header(4), game::FieldsWrite::bytesOf(vo));
         }},
        // Its result is the outcome: 136 bytes and one 16-byte award.
        {P::CHECKPOINT_WAR_INFO, "CheckPointWarReceive",
         WireBytes().u16(0).u16(1).zeros(16).u32(1001).u32(50).zeros(104).u32(1).u32(400001).zeros(12)},
    };
}

std::vector<WriterRow> writers() {
    return {
        // An award: a zero user id whatever the record holds, and no stages.
        {P::CHECKPOINT_INFO, "CheckPointSend", typeid(game::CheckPointSend),
         make<game::CheckPointSendVo>([](auto& vo) {
             vo.sAction = 3;
             vo.idUser = game::UInt64(9, 9);
             vo.nPassID = 1008;
             vo.nPassData.push_back(std::make_shared<game::CheckPointPassVo>());
         }),
         WireBytes().u16(3).u16(0).u64(0, 0).u32(1008).u32(0).u32(0)},
    };
}

const MessageRows rows("checkPoint", readers, writers);

}  // namespace
}  // namespace nettest
