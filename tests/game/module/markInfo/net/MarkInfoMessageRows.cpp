// The markInfo feature's rows of the registry-wide reader and writer tables that the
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
        {P::MARK_INFO, "MarkInfoReceive", WireBytes().u32(7).u32(1).u32(2).u32(41).u32(900).u64(3, 0)},
    };
}

const MessageRows rows("markInfo", readers);

}  // namespace
}  // namespace nettest
