// The chat panel in the headless client against the sample world of the
// local test peer, driven as a finger would: the HUD's chat button opens
// world chat with its history of every kind of sender, a typed line goes
// out and comes back from the server, the alliance tab takes a line of its
// own at once (each channel has its own cool-down), and a sender's portrait
// offers copying the line and the sender's information page.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"

namespace e2e {
namespace {

constexpr uint16_t CHAT = testpeer::PeerChat::CHAT, USER_PROFILE = 5114;
constexpr uint16_t WORLD = 1, ALLIANCE = 2;
// The sender of the history's newest line, whose page the peer serves.
constexpr uint32_t VESNA = 42;

class ChatRoadTest : public SampleWorldRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = SampleWorldRoadTest::peerOptions();
        joinWolves(options);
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
    uint32_t own() const { return peer->options().account.cities.front().cityId; }
    std::string ownPortrait() const { return "chatPortrait" + std::to_string(own()); }
};

TEST_F(ChatRoadTest, LinesGoOutComeBackAndASendersPortraitOffersCopyAndTheirPage) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(pressWhenShown("button_chat"));
    ASSERT_TRUE(shownSoon("chatInput"));
    ASSERT_TRUE(shownSoon("chatPortrait" + std::to_string(VESNA))) << "the world history";
    shot("chat-world");

    // World chat: typed, sent, and shown once the server sends it back.
    ASSERT_TRUE(command("press chatInput"));
    ASSERT_TRUE(command("type Hello kingdom"));
    ASSERT_TRUE(command("press chatSend"));
    ASSERT_TRUE(served([&] { return sent(WORLD) == std::vector<std::string>{"Hello kingdom"}; }));
    ASSERT_TRUE(shownSoon(ownPortrait())) << "the echo of the own line";
    shot("chat-world-sent");

    // The alliance channel has its own cool-down: its line goes at once.
    ASSERT_TRUE(command("press chatTab1"));
    ASSERT_TRUE(shownSoon("chatPortrait70001")) << "the alliance history";
    // The alliance history is on show, so one look is enough.
    ASSERT_FALSE(command("find " + ownPortrait())) << "the world line stays in world chat";
    ASSERT_TRUE(command("press chatInput"));
    ASSERT_TRUE(command("type Wolves assemble"));
    ASSERT_TRUE(command("press chatSend"));
    ASSERT_TRUE(served([&] { return sent(ALLIANCE) == std::vector<std::string>{"Wolves assemble"}; }));
    ASSERT_TRUE(shownSoon(ownPortrait()));
    shot("chat-alliance-sent");

    // Back in world chat, a sender's portrait: copy takes the text alone.
    ASSERT_TRUE(command("press chatTab0"));
    ASSERT_TRUE(pressWhenShown("chatPortrait" + std::to_string(VESNA)));
    ASSERT_TRUE(shownSoon("chatCopy"));
    shot("chat-line-popup");
    ASSERT_TRUE(command("press chatCopy"));
    const size_t from = client->lines().size();
    ASSERT_TRUE(command("clipboard"));
    EXPECT_TRUE(awaitLine("control: done clipboard: <font color='#00ff00'>free gold</font> & more", from))
        << "the text as typed, without the sender";
    ASSERT_FALSE(shownSoon("chatCopy")) << "the pop-up closed";

    // And the sender's information page.
    ASSERT_TRUE(pressWhenShown("chatPortrait" + std::to_string(VESNA)));
    ASSERT_TRUE(pressWhenShown("chatLookInfo"));
    ASSERT_TRUE(served([&] {
        const auto asked = bodies(USER_PROFILE);
        return std::any_of(asked.begin(), asked.end(),
                           [](const auto& body) { return body.size() >= 8 && bodyWord(body, 4) == VESNA; });
    })) << "the page asks for Vesna's profile";
    ASSERT_TRUE(shownSoon("informationPortraitButton"));
    shot("chat-sender-page");
    endCleanly();
}

}  // namespace
}  // namespace e2e
