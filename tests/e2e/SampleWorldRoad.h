#pragma once

// The headless client against the local test peer's sample world: the base
// of the roads a player takes through the sample city's buildings and panels.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "E2EFixture.h"
#include "peer/SampleWorld.h"

namespace e2e {

class SampleWorldRoadTest : public E2ETest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = testpeer::PeerOptions::standard();
        testpeer::SampleWorld::prepare(options);
        return options;
    }
    void SetUp() override {
        E2ETest::SetUp();
        world = std::make_unique<testpeer::SampleWorld>(*peer, *playerState);
    }
    void TearDown() override {
        world.reset();  // before the peer whose handlers it holds
        E2ETest::TearDown();
    }

    // Waits as `until` does, the peer's clock running its jobs and marches.
    bool served(const std::function<bool()>& done) {
        return until([&] {
            world->tick();
            return done();
        });
    }

    // From the login screen's start button to the city, settled.
    void signInToCity() {
        startClient();
        ASSERT_TRUE(awaitLine("the login screen is shown"));
        ASSERT_TRUE(command("press startButton"));
        ASSERT_TRUE(awaitLine("the game layer is shown"));
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    }

    // The bodies of the game frames of that protocol the client has sent.
    std::vector<std::vector<uint8_t>> bodies(uint16_t protocol) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& frame : peer->frames(testpeer::Role::Game, protocol)) out.push_back(bodyOf(frame));
        return out;
    }

    // No fault on either side, then a clean quit.
    void endCleanly() {
        EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
        if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
        ASSERT_NO_FATAL_FAILURE(quitCleanly());
    }

    std::unique_ptr<testpeer::SampleWorld> world;
};

}  // namespace e2e
