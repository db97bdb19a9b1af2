// The watchTower feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <string>
#include <vector>

#include "game/module/watchTower/net/WatchMarchDetail.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

const std::string TROOPS = "1001_5", EMPTY_MARK = "#*#";

std::vector<ReaderRow> readers() {
    return {
        // No action or result: the march, the general and the text list.
        {P::WATCH_MARCH_DETAIL,
         "WatchMarchDetailReceive",
         WireBytes().u64(12, 0).u32(3).u32(2).u32(10).u8(2).u16(6).raw("1001_5").u16(3).raw("#*#"),
         {},
         [] {
             game::WatchMarchDetailReceiveVo detail;
             detail.idMarch = game::UInt64(12, 0);
             detail.nWarriorType = 3;
             detail.nWarriorStar = 2;
             detail.nWarriorLev = 10;
             detail.sMarchInfo = TROOPS;
             detail.sTechInfo = EMPTY_MARK;
             return game::FieldsWrite::bytesOf(detail);
         }},
    };
}

const MessageRows rows("watchTower", readers);

}  // namespace
}  // namespace nettest
