#pragma once

// The fixture of the tests that check what a feature's request builders
// send: fresh stores and session state, and a local server that records the
// frames the client writes, each compared byte for byte with a body written
// out by hand.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/SessionState.h"
#include "game/net/support/WireBytes.h"

namespace nettest {

class RequestFrames : public storetest::StoreTest {
protected:
    // A request as it should stand on the wire: its protocol and its body.
    using Expected = std::pair<uint32_t, Bytes>;

    void SetUp() override {
        StoreTest::SetUp();
        resetSessionState();
        server = std::make_unique<LoopbackGameConnection>();
    }
    void TearDown() override {
        server.reset();
        resetSessionState();
        StoreTest::TearDown();
    }
    // The frames received so far equal `expected`, in order, from the first.
    void expectFrames(const std::vector<Expected>& expected) const {
        const std::vector<Bytes> frames = server->frames(expected.size());
        ASSERT_EQ(frames.size(), expected.size());
        for (uint32_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(hex(frames[i]), hex(clientFrame(expected[i].first, expected[i].second, i)))
                << "request " << i;
    }

    std::unique_ptr<LoopbackGameConnection> server;
};

}  // namespace nettest
