// The activitys feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/data/vo/activity/ActivityInfoReceiveVo.h"
#include "game/data/vo/activity/ActivityRankReceiveVo.h"
#include "game/data/vo/activity/ActivityTimeVo.h"
#include "game/module/activitys/net/ActivityRank.h"
#include "game/module/activitys/net/ActivityTime.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

// The texts repeat those written into the ranking's bytes below and must change with them. They
// stand above rows because the objects of one source file are initialised in order.
const std::string rowInitials = "TAG", rowName = "Ann";

// Each row states one reply twice, as bytes spelled out by hand and as a value object run through
// FieldsWrite. A field changed on one side has to be changed on the other.
std::vector<ReaderRow> readers() {
    return {
        {P::ACTIVITY_TIME,
         "ActivityTimeReceive",
         join(header(3), WireBytes().u32(1).u32(1003).u32(10).u32(20).u32(30)),
         {},
         [] {
             game::ActivityTimeReceiveVo vo;
             vo.vos = {std::make_shared<game::ActivityTimeVo>(game::ActivityTimeVo{1003, 10, 20, 30})};
             return join(header(3), game::FieldsWrite::bytesOf(vo));
         }},
        {P::ACTIVITY_INFO,
         "ActivityInfoReceive",
         [] {
             // This reply starts without the action and result header the other two have. u64
             // takes the low word first, so (500, 1) is 500 + 2^32.
             WireBytes body;
             body.u64(500, 1).u32(1003);
             // The values run on over both lists: types are 0xFFF0 to 0xFFF4 and rates 0xFFF5 to
             // 0xFFF9. All have the top bit set, so a reader that dropped the sign would be
             // noticed.
             for (uint32_t i = 0; i < 10; ++i) body.u16(0xFFF0 + i);  // task types, then points per task
             for (uint32_t i = 0; i < 10; ++i) body.u32(100 + i);     // stage points, then awards
             return Bytes(body.u32(7).u32(8).u64(9, 10).u64(11, 12));
         }(),
         {},
         [] {
             game::ActivityInfoReceiveVo vo;
             vo.i64ReachPower = game::UInt64(500, 1);
             vo.nActivityType = 1003;
             for (uint32_t i = 0; i < 5; ++i) {
                 // Read with their sign, as the reader widens them.
                 vo.sTaskType[i] = static_cast<uint32_t>(int32_t{static_cast<int16_t>(0xFFF0 + i)});
                 // The step through int16_t makes the sign count: 0xFFF5 is -11 and becomes
                 // 0xFFFFFFF5, where a direct widening would give 0x0000FFF5.
                 vo.sPowerRate[i] = static_cast<uint32_t>(int32_t{static_cast<int16_t>(0xFFF5 + i)});
                 vo.nLevPoint[i] = 100 + i;
                 // The awards continue the stage points' counting, 100 to 104 and then 105 to 109,
                 // so a list read from the wrong place shows in its values.
                 vo.nLevAwardID[i] = 105 + i;
             }
             vo.idPrizeBegin = 7;
             vo.nParam1 = 8;
             vo.i64Param1 = game::UInt64(9, 10);
             vo.i64Param2 = game::UInt64(11, 12);
             return game::FieldsWrite::bytesOf(vo);
         }},
        {P::ACTIVITY_RANK,
         "ActivityRankReceive",
         join(header(2), WireBytes()
                             .u32(1003)
                             .u32(10)
                             .u32(20)
                             .u32(30)
                             .u64(4, 5)
                             .u16(1)
                             .u16(1)
                             .u64(7, 0)
                             .u32(2)
                             .u32(1)
                             .u64(6, 0)
                             .u64(90, 0)
                             .text("TAG", 8)
                             .text("Ann", 32)),
         {},
         [] {
             // The begin, end and own position get the different values 10, 20 and 30, so two
             // swapped fields cannot pass for each other.
             game::ActivityRankReceiveVo vo;
             vo.nActivityType = 1003;
             vo.nBeginTime = 10;
             vo.nEndTime = 20;
             vo.nMyPos = 30;
             vo.i64Param = game::UInt64(4, 5);
             vo.nEndFlag = 1;
             // The count is a member of this object and is set by hand; it has to equal the number
             // of lines put into vos.
             vo.nCount = 1;
             auto line = std::make_shared<game::ActivityRankVo>();
             line->idUser = game::UInt64(7, 0);
             line->nServerGroup = 2;
             line->nRank = 1;
             line->idPrize = game::UInt64(6, 0);
             line->i64Data = game::UInt64(90, 0);
             // On the wire the initials fill 8 bytes and the name 32, whatever their length.
             line->szInitails = rowInitials;
             line->szName = rowName;
             vo.vos = {line};
             return join(header(2), game::FieldsWrite::bytesOf(vo));
         }},
    };
}

// Each row pairs a request object with the exact bytes it must become. The second 16-bit word of
// each frame is 0.
std::vector<WriterRow> writers() {
    return {
        // The scheme of one activity: one entry of its type.
        {P::ACTIVITY_TIME, "ActivityTimeSend", typeid(game::ActivityTimeSend),
         make<game::ActivityTimeSendVo>([](auto& vo) {
             // The count on the wire follows the list: one entry gives u32(1), and the request of
             // action 3 below, with an empty list, gives u32(0).
             vo.sAction = 4;
             game::ActivityTimeVo entry;
             // The type is all that is set; the 12 zero bytes at the end are the entry's prepare,
             // start and end times.
             entry.nType = 1003;
             vo.vos.push_back(entry);
         }),
         WireBytes().u16(4).u16(0).u32(1).u32(1003).zeros(12)},
        {P::ACTIVITY_TIME, "ActivityTimeSend", typeid(game::ActivityTimeSend),
         make<game::ActivityTimeSendVo>([](auto& vo) { vo.sAction = 3; }), WireBytes().u16(3).u16(0).u32(0)},
        // A period of an activity's ranking, and a winner's prize.
        {P::ACTIVITY_RANK, "ActivityRankSend", typeid(game::ActivityRankSend),
         make<game::ActivityRankSendVo>([](auto& vo) {
             // The period is named by its end alone. The begin stays 0 and is still written,
             // between the type and the 1000.
             vo.sAction = 1;
             vo.nActivityType = 1003;
             vo.nEndTime = 1000;
         }),
         WireBytes().u16(1).u16(0).u32(1003).u32(0).u32(1000).u32(0).u64(0, 0).u16(0).u16(0)},
        {P::ACTIVITY_RANK, "ActivityRankSend", typeid(game::ActivityRankSend),
         make<game::ActivityRankSendVo>([](auto& vo) {
             // The 16 zero bytes are the four unused 32-bit fields from the type to the own
             // position. The parameter follows with its low word 5 before its high word 1.
             vo.sAction = 5;
             vo.i64Param = game::UInt64(5, 1);
         }),
         WireBytes().u16(5).u16(0).zeros(16).u64(5, 1).u16(0).u16(0)},
    };
}

// Nothing in this file calls on this object: its construction at program start hands over the two
// functions, so it must stay at namespace scope and below them.
const MessageRows rows("activitys", readers, writers);

}  // namespace
}  // namespace nettest
