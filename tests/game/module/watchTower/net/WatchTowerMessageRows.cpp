// The watchTower feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <vector>

#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        // No action or result: the march, the general and the text list.
        {P::WATCH_MARCH_DETAIL, "WatchMarchDetailReceive",
         WireBytes().u64(12, 0).u32(3).u32(2).u32(10).u8(1).u16(3).raw("#*#")},
    };
}

const MessageRows rows("watchTower", readers);

}  // namespace
}  // namespace nettest
