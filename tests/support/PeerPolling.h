#pragma once

// Real-time polling of the client's network and the local test peer together,
// always bounded, for tests that talk to the peer over 127.0.0.1.

#include <chrono>
#include <functional>
#include <thread>

#include "peer/TestPeer.h"
#include "runtime/net/Network.h"

namespace testsupport {

// Polls both sides, then runs `step` when given, until `done` holds or
// `limit` of real time has passed; false on the time-out.
inline bool pollUntil(testpeer::TestPeer& peer, const std::function<bool()>& done,
                      const std::function<void()>& step = {},
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        rt::Network::poll();
        peer.poll();
        if (step) step();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Polls both sides for a few short rounds, for anything that would still happen.
inline void pollAWhile(testpeer::TestPeer& peer, int rounds = 30, const std::function<void()>& step = {}) {
    for (int i = 0; i < rounds; ++i) {
        rt::Network::poll();
        peer.poll();
        if (step) step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace testsupport
