// The marketplace feature's rows of the registry-wide reader and writer tables that the
// tests of tests/game/net/manager run over.

#include <vector>

#include "game/module/marketplace/net/MarketPlace.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using P = game::Protocol;

std::vector<ReaderRow> readers() {
    return {
        headerRow(P::ALLIANCE_MARKETPLACE, "MarketPlaceReceive"),
    };
}

std::vector<WriterRow> writers() {
    return {
        actionRow<game::MarketPlaceSendVo, game::MarketPlaceSend>(P::ALLIANCE_MARKETPLACE, "MarketPlaceSend"),
    };
}

const MessageRows rows("marketplace", readers, writers);

}  // namespace
}  // namespace nettest
