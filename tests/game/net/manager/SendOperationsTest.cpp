// Every feature's logic operations against the request registry: each writes
// exactly the frame of its row, byte for byte, and an operation that must
// send nothing sends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/playerstate/SmallAction.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/RequestFrames.h"

namespace {

using nettest::WireBytes;

class SendOperationsTest : public nettest::RequestFrames {};

// The rows come from the features' test folders (module/<feature>/*OperationRows.cpp).
TEST_F(SendOperationsTest, EveryOperationWritesItsRowsFrameAndNoOther) {
    std::vector<std::string> names;
    std::vector<Expected> expected;
    for (const auto& row : nettest::operationRows()) {
        row.send();
        if (row.protocol == 0) continue;
        names.push_back(row.feature + ": " + row.name);
        expected.emplace_back(row.protocol, row.body);
    }
    ASSERT_FALSE(expected.empty());
    // A last marker: an operation that sent where it must not shifts every frame after it.
    game::SmallActionSendVo marker;
    marker.sAction = 1;
    game::SendActionManager::getInstance().sendMsgVo(marker);
    names.push_back("the marker");
    expected.emplace_back(game::Protocol::SMALL_ACTION, WireBytes().u16(1).u16(0).u32(0));

    const std::vector<nettest::Bytes> frames = server->frames(expected.size());
    ASSERT_EQ(frames.size(), expected.size());
    for (uint32_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(nettest::hex(frames[i]),
                  nettest::hex(nettest::clientFrame(expected[i].first, expected[i].second, i)))
            << names[i];
}

}  // namespace
