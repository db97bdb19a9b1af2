// A sign-in that fails ends in its dialog, never in an endless wait: a login
// the gateway refuses, and a gateway that cannot be reached, whose failures
// offer another try until the fourth in a row ends the app.

#include <gtest/gtest.h>

#include "E2EFixture.h"
#include "peer/PeerFrames.h"
#include "runtime/codec/Value.h"

namespace e2e {
namespace {

using testpeer::Role;

constexpr const char* RETRY = "[ERROR] sign-in failed: ";
constexpr const char* STOPPED = "[ERROR] sign-in stopped: ";

class SignInFailureTest : public E2ETest {
protected:
    // Presses the start button and waits for the dialog line; its index.
    std::optional<size_t> startAndAwait(const char* dialog) {
        const size_t from = client->lines().size();
        if (!command("press startButton")) return std::nullopt;
        return awaitLine(dialog, from);
    }
};

TEST_F(SignInFailureTest, ARefusedLoginEndsInItsDialogAndTheStartButtonComesBack) {
    peer->gateway().answer("login", rt::Value::array({false}));
    startClient();
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    auto line = startAndAwait(RETRY);
    ASSERT_TRUE(line) << "no dialog after the refused login";
    EXPECT_NE(client->lines()[*line].find("登录失败，请重试"), std::string::npos) << client->lines()[*line];
    EXPECT_GT(shot("refused-login").width, 0);
    EXPECT_TRUE(peer->frames().empty()) << "a connection was opened after the refusal";

    // While the dialog is up the start button is hidden, so a press by its name is refused.
    EXPECT_FALSE(command("press startButton"));
    EXPECT_TRUE(client->find("[ERROR] control: nothing named \"startButton\" is shown").has_value());

    // Closing the dialog offers the start button again, which signs in again.
    ASSERT_TRUE(command("press alertOk"));
    ASSERT_TRUE(startAndAwait(RETRY)) << "the start button did not offer another sign-in";
    EXPECT_EQ(peer->gateway().callCount("login"), 2u);
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

class UnreachableGatewayTest : public SignInFailureTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreachableGatewayTest, EachFailureOffersAnotherTryAndTheFourthInARowEndsTheApp) {
    startClient(1136, 640, GetParam());
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(startAndAwait(RETRY)) << "no dialog at attempt " << attempt;
        if (attempt == 1) {
            EXPECT_GT(shot("unreachable-retry").width, 0);
        }
        ASSERT_TRUE(command("press alertOk")) << "attempt " << attempt;
    }
    auto stopped = startAndAwait(STOPPED);
    ASSERT_TRUE(stopped) << "the fourth failure did not end the sign-in";
    EXPECT_NE(client->lines()[*stopped].find("网络连接失败"), std::string::npos) << client->lines()[*stopped];
    EXPECT_FALSE(client->find(RETRY, *stopped).has_value()) << "a retry dialog replaced the ending one";
    EXPECT_GT(shot("unreachable-stopped").width, 0);

    // Closing it ends the app, cleanly.
    ASSERT_TRUE(client->send("press alertOk"));
    const auto& exit = client->waitExit(LIMIT);
    ASSERT_TRUE(exit.has_value()) << "the client did not end";
    EXPECT_FALSE(exit->signalled) << "the client ended by signal " << exit->code;
    EXPECT_EQ(exit->code, 0);
    EXPECT_TRUE(client->find("ExitManager: quitting").has_value());
    const std::string output = client->output();
    for (const char* sign : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        EXPECT_EQ(output.find(sign), std::string::npos) << sign;
}

INSTANTIATE_TEST_SUITE_P(E2E, UnreachableGatewayTest,
                         ::testing::Values("http://127.0.0.1:1/gateway", "https://127.0.0.1:1/gateway"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Http" : "Https"); });

}  // namespace
}  // namespace e2e
