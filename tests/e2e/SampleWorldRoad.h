#pragma once

// The headless client against the local test peer's sample world: the base
// of the roads a player takes through the sample city's buildings and panels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "E2EFixture.h"
#include "peer/PeerAlliance.h"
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
    bool served(const std::function<bool()>& done, std::chrono::seconds limit = LIMIT) {
        return until(
            [&] {
                world->tick();
                return done();
            },
            limit);
    }

    // From the login screen's start button to the city, settled.
    void signInToCity() {
        startClient();
        ASSERT_TRUE(awaitLine("the login screen is shown"));
        ASSERT_TRUE(command("press startButton"));
        ASSERT_TRUE(awaitLine("the game layer is shown"));
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    }

    // The initial batch of the sample world's city, whose prison asks for its prisoners.
    static std::vector<Request> sampleWorldBatch() {
        std::vector<Request> batch = expectedBatch();
        batch.insert(std::find(batch.begin(), batch.end(), Request{5091, 1}) + 1, Request{5120, 1});
        return batch;
    }
    // The sample city's player as a member of the Wolves.
    static void joinWolves(testpeer::PeerOptions& options) {
        auto& city = options.account.cities.front();
        city.allianceId = testpeer::PeerAlliance::SAMPLE_WOLVES;
        city.allianceInitials = "WLF";
        city.allianceName = "Wolves";
    }
    // How many game frames of that protocol the client has sent.
    size_t sent(uint16_t protocol) const { return peer->frameCount(testpeer::Role::Game, protocol); }
    // A few frames for a reply to be read and drawn.
    void settleFew() {
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    }

    // The bodies of the game frames of that protocol the client has sent.
    std::vector<std::vector<uint8_t>> bodies(uint16_t protocol) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& frame : peer->frames(testpeer::Role::Game, protocol)) out.push_back(bodyOf(frame));
        return out;
    }

    // The action word at the start of a request body, and the little-endian word at `at`.
    static uint16_t bodyAction(const std::vector<uint8_t>& body) {
        return body.size() >= 2 ? uint16_t(body[0] | body[1] << 8) : 0;
    }
    static uint32_t bodyWord(const std::vector<uint8_t>& body, size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | (at + size_t(i) < body.size() ? body[at + size_t(i)] : 0);
        return v;
    }
    // Back, panel by panel, until the named control shows (the city's slot: no panel left).
    void backTo(const std::string& name) {
        for (int i = 0; i < 6 && !shownSoon(name); ++i) {
            // The panel frame's back button, at its top left corner.
            ASSERT_TRUE(command("tap 40 48")) << "no way back to " << name;
            for (int f = 0; f < 3; ++f) ASSERT_TRUE(settle());
        }
        ASSERT_TRUE(shownSoon(name)) << name;
    }

    // Drags the city, as a player would, until the named building stands in
    // the middle of the stage, between the HUD's bars and columns.
    void bringIntoView(const std::string& name) {
        ASSERT_TRUE(until([&] { return !command("find sceneCurtain"); })) << "the curtain stayed";
        for (int i = 0; i < 6; ++i) {
            std::optional<Bounds> at = boundsOf(name);
            ASSERT_TRUE(at) << name << " is not drawn";
            const double y = at->y + at->height / 2, x = at->x + at->width / 2;
            if (y >= 200 && y <= 420 && x >= 400 && x <= 900) return;
            // At most 150 units a drag each way, from the middle of the city, clear of the HUD's columns.
            const double dy = std::clamp(300 - y, -150.0, 150.0), dx = std::clamp(650 - x, -150.0, 150.0);
            ASSERT_TRUE(command(
                fmt::format("drag {} {} {} {} 600", 650 - dx / 2, 300 - dy / 2, 650 + dx / 2, 300 + dy / 2)));
            ASSERT_TRUE(settle());
        }
        FAIL() << name << " did not come into view";
    }
    // Presses a city slot, the city dragged first to bring it to the middle of the screen when the
    // bars cover it.
    bool pressSlot(const std::string& slot) {
        if (!shownSoon(slot)) return false;
        // A finger drags the city from the stage's middle towards the plot until it reaches it, at
        // most 250 a drag; the refusal of a plot off the stage names the stage's size.
        for (int drags = 0; drags < 6 && pressable(slot) != std::optional<bool>(true); ++drags) {
            const auto at = boundsOf(slot);
            if (!at) return false;
            int midX = 568, midY = 320;
            if (const auto line = client->find("lies outside ", client->lines().size() - 1)) {
                std::istringstream size(
                    client->lines()[*line].substr(client->lines()[*line].find("lies outside ") + 13));
                int w = 0, h = 0;
                std::string by;
                if (size >> w >> by >> h && by == "x") midX = w / 2, midY = h / 2;
            }
            const int dx = std::clamp(int(midX - (at->x + at->width / 2)), -250, 250);
            const int dy = std::clamp(int(midY - (at->y + at->height / 2)), -250, 250);
            if (!command("drag " + std::to_string(midX) + " " + std::to_string(midY) + " " +
                         std::to_string(midX + dx) + " " + std::to_string(midY + dy) + " 400"))
                return false;
            settleFew();
        }
        return command("press " + slot);
    }
    // Presses a control of a list, dragging the list up until a finger reaches it.
    bool pressInList(const std::string& name) {
        for (int i = 0; i < 8; ++i) {
            // Whole above the list's lower edge, not cut by it.
            const auto at = boundsOf(name);
            if (pressable(name) == std::optional<bool>(true) && at && at->y + at->height < 600)
                return command("press " + name);
            if (!command("drag 568 580 568 420 500")) return false;
            settleFew();
        }
        return command("press " + name);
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
