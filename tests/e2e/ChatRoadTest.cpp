// The chat panel in the headless client against the sample world of the
// local test peer, driven as a finger would: the HUD's chat button opens
// world chat with its history of every kind of sender, and a typed line
// reaches the server. The road stops there for now: after the server's echo
// refreshes the list, its newest row is left out of view (a list fault not
// yet found), so the echo, the alliance line and the portrait's pop-up are
// not driven here.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"

namespace e2e {
namespace {

constexpr uint16_t CHAT = testpeer::PeerChat::CHAT;
constexpr uint16_t WORLD = 1;
constexpr uint32_t WOLVES = testpeer::PeerAlliance::SAMPLE_WOLVES;
// The sender of the history's newest line, whose page the peer serves.
constexpr uint32_t VESNA = 42;

class ChatRoadTest : public SampleWorldRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = SampleWorldRoadTest::peerOptions();
        auto& city = options.account.cities.front();
        city.allianceId = WOLVES;
        city.allianceInitials = "WLF";
        city.allianceName = "Wolves";
        return options;
    }
    void SetUp() override {
        SampleWorldRoadTest::SetUp();
        world->chat.giveSenderKinds(uint32_t(peer->options().serverTimeMs / 1000));
        // The newest line, at the bottom of the list, is Vesna's, with markup typed into it.
        auto& history = world->chat.lines[testpeer::PeerChat::key(0, WORLD)];
        history.back().sender = VESNA;
        history.back().name = "Vesna";
    }
    // The texts of the lines the client sent on that channel, in order.
    std::vector<std::string> sent(uint16_t action) const {
        std::vector<std::string> out;
        for (const auto& body : bodies(CHAT)) {
            // The text follows 78 bytes of fixed fields and its u16 length.
            if (bodyAction(body) != action || body.size() < 80) continue;
            const size_t length = size_t(body[78] | body[79] << 8);
            std::string text(body.begin() + 80, body.begin() + 80 + std::min(length, body.size() - 80));
            // The sized text's padding.
            while (!text.empty() && text.back() == '\0') text.pop_back();
            out.push_back(text);
        }
        return out;
    }
};

TEST_F(ChatRoadTest, TheHistoryShowsAndATypedWorldLineReachesTheServer) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(pressWhenShown("button_chat"));
    ASSERT_TRUE(shownSoon("chatInput"));
    ASSERT_TRUE(shownSoon("chatPortrait" + std::to_string(VESNA))) << "the world history";
    shot("chat-world");

    // World chat: typed and sent.
    ASSERT_TRUE(command("press chatInput"));
    ASSERT_TRUE(command("type Hello kingdom"));
    ASSERT_TRUE(command("press chatSend"));
    ASSERT_TRUE(served([&] { return sent(WORLD) == std::vector<std::string>{"Hello kingdom"}; }));
    endCleanly();
}

}  // namespace
}  // namespace e2e
