// The activitys feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <typeinfo>
#include <vector>

#include "game/data/vo/activity/ActivityTimeVo.h"
#include "game/module/activitys/net/ActivityRank.h"
#include "game/module/activitys/net/ActivityTime.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        {P::ACTIVITY_TIME, "ActivityTimeReceive", join(header(3), WireBytes().u32(1).u32(1003).zeros(12))},
        {P::ACTIVITY_INFO, "ActivityInfoReceive", WireBytes().u64(500, 0).u32(1003).zeros(96 - 12)},
        {P::ACTIVITY_RANK, "ActivityRankReceive",
         join(header(2), WireBytes()
                             .u32(1003)
                             .zeros(12)
                             .u64(0, 0)
                             .u16(1)
                             .u16(1)
                             .u64(7, 0)
                             .u32(1)
                             .u32(1)
                             .u64(0, 0)
                             .u64(90, 0)
                             .text("TAG", 8)
                             .text("Ann", 32))},
    };
}

std::vector<WriterRow> writers() {
    return {
        // The scheme of one activity: one entry of its type.
        {P::ACTIVITY_TIME, "ActivityTimeSend", typeid(game::ActivityTimeSend),
         make<game::ActivityTimeSendVo>([](auto& vo) {
             vo.sAction = 4;
             game::ActivityTimeVo entry;
             entry.nType = 1003;
             vo.vos.push_back(entry);
         }),
         WireBytes().u16(4).u16(0).u32(1).u32(1003).zeros(12)},
        {P::ACTIVITY_TIME, "ActivityTimeSend", typeid(game::ActivityTimeSend),
         make<game::ActivityTimeSendVo>([](auto& vo) { vo.sAction = 3; }), WireBytes().u16(3).u16(0).u32(0)},
        // A period of an activity's ranking, and a winner's prize.
        {P::ACTIVITY_RANK, "ActivityRankSend", typeid(game::ActivityRankSend),
         make<game::ActivityRankSendVo>([](auto& vo) {
             vo.sAction = 1;
             vo.nActivityType = 1003;
             vo.nEndTime = 1000;
         }),
         WireBytes().u16(1).u16(0).u32(1003).u32(0).u32(1000).u32(0).u64(0, 0).u16(0).u16(0)},
        {P::ACTIVITY_RANK, "ActivityRankSend", typeid(game::ActivityRankSend),
         make<game::ActivityRankSendVo>([](auto& vo) {
             vo.sAction = 5;
             vo.i64Param = game::UInt64(5, 1);
         }),
         WireBytes().u16(5).u16(0).zeros(16).u64(5, 1).u16(0).u16(0)},
    };
}

const MessageRows rows("activitys", readers, writers);

}  // namespace
}  // namespace nettest
