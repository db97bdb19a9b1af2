// The checkPoint feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/data/vo/checkPoint/CheckPointPassVo.h"
#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"
#include "game/module/checkPoint/net/CheckPoint.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// `count` numbers from `first` up.
Bytes numbers(uint32_t count, uint32_t first) {
    // numbers(24, 11) gives the 32-bit values 11 to 34. Since no two are alike, a field read from
    // the wrong place shows up as a wrong number.
    WireBytes out;
    for (uint32_t i = 0; i < count; ++i) out.u32(first + i);
    return out;
}

// Each row gives the same message twice: as bytes written out field by field, and as a record
// filled in by hand and turned into bytes by FieldsWrite. A field added to a message has to be
// added on both sides, in wire order.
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
             // The values stand in the order of the wire: three 32-bit fields, then two 16-bit
             // ones. The u32(1) before them in the bytes is the number of stages.
             vo.nPassData = {
                 std::make_shared<game::CheckPointPassVo>(game::CheckPointPassVo{1001, 60, 2, 1, 0})};
             return join(header(4), game::FieldsWrite::bytesOf(vo));
         }},
        // Its result is the outcome: 136 bytes and one 16-byte award.
        {P::CHECKPOINT_WAR_INFO,
         "CheckPointWarReceive",
         join(join(WireBytes().u16(0).u16(1).u64(2, 0).u64(3, 1).u32(1001).u32(50).u32(40).u32(41),
                   numbers(24, 11)),
              WireBytes().u32(1).u32(400001).u32(5).u32(6).u32(7)),
         {},
         [] {
             // The 136 bytes are 36 up to nPosY, 24 army numbers of 4 bytes each and the 4-byte
             // award count.
             game::CheckPointWarReceiveVo war;
             war.sResult = 1;
             war.idUser = game::UInt64(2, 0);
             war.idWarrior = game::UInt64(3, 1);
             war.nPassType = 1001;
             war.nFightTime = 50;
             war.nPosX = 40;
             war.nPosY = 41;
             uint32_t next = 11;
             // The user's armies come before the boss's, and each takes three numbers in a row:
             // the first gets 11, 12 and 13. Eight armies in all use up the 24 numbers.
             for (auto* side : {&war.stUserArmy, &war.stBossArmy})
                 for (game::CheckPointWarArmyVo& army : *side) {
                     army.nArmyID = next++;
                     army.nOldNum = next++;
                     army.nDeadNum = next++;
                 }
             war.nNum = 1;
             war.stItemInfo = {{.idItemType = 400001, .nData1 = 5, .nData2 = 6, .nAmount = 7}};
             return game::FieldsWrite::bytesOf(war);
         }},
    };
}

std::vector<WriterRow> writers() {
    return {
        // An award: a zero user id whatever the record holds, and no stages.
        {P::CHECKPOINT_INFO, "CheckPointSend", typeid(game::CheckPointSend),
         make<game::CheckPointSendVo>([](auto& vo) {
             // The user id and the stage are filled in so that the expected bytes can show them
             // being dropped: the id goes out as 0, 0 and the stage count as 0.
             vo.sAction = 3;
             vo.idUser = game::UInt64(9, 9);
             vo.nPassID = 1008;
             vo.nPassData.push_back(std::make_shared<game::CheckPointPassVo>());
         }),
         WireBytes().u16(3).u16(0).u64(0, 0).u32(1008).u32(0).u32(0)},
    };
}

// Nothing here calls this object by name. It is built at program start, before main runs, and
// takes the two functions rather than finished tables.
const MessageRows rows("checkPoint", readers, writers);

}  // namespace
}  // namespace nettest
