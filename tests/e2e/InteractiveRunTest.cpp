// `scripts/dev run --control` as a developer drives it from a terminal: the
// run starts the local peer, signs in and, once the city shows, hands each
// line typed to the client and prints its answer on one line, until "quit".

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "support/RenderTestSupport.h"
#include "support/TestPaths.h"

namespace e2e {
namespace {

// Generous: the client runs under the sanitizers, on a loaded machine.
constexpr std::chrono::seconds LIMIT{240};

class InteractiveRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<ClientProcess>(
            testsupport::sourceDir() + "/scripts/run-client",
            std::vector<std::string>{testsupport::clientProgram(), "--control"},
            std::map<std::string, std::string>{{"SARNHOLT_RUN_DIR", logs.path()},
                                               {"DISPLAY", ""},
                                               {"WAYLAND_DISPLAY", ""},
                                               {"SDL_AUDIODRIVER", "dummy"},
                                               {"SDL_VIDEODRIVER", "dummy"}});
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "the run's output:\n" << run->output();
        run.reset();
    }

    // The index of the first line from `from` on holding `text`.
    std::optional<size_t> awaitLine(const std::string& text, size_t from = 0) {
        const auto deadline = std::chrono::steady_clock::now() + LIMIT;
        for (;;) {
            if (auto at = run->find(text, from)) return at;
            if (run->exit() || std::chrono::steady_clock::now() > deadline) return run->find(text, from);
            run->pump(std::chrono::milliseconds(20));
        }
    }
    // Types a command; its answer, which must be the one line printed next.
    std::string answer(const std::string& command) {
        const size_t from = run->lines().size();
        EXPECT_TRUE(run->send(command));
        const auto deadline = std::chrono::steady_clock::now() + LIMIT;
        while (run->lines().size() == from && !run->exit() && std::chrono::steady_clock::now() < deadline)
            run->pump(std::chrono::milliseconds(20));
        return run->lines().size() > from ? run->lines()[from] : "";
    }

    testsupport::TempDir logs;
    std::unique_ptr<ClientProcess> run;
};

}  // namespace

TEST_F(InteractiveRunTest, SignInPressTheCityHallAndQuit) {
    ASSERT_TRUE(awaitLine("control: ready")) << "the run did not reach the game layer";
    // The city is drawn a few frames after the game layer: until then its
    // slots are not there.
    std::string found;
    for (int i = 0; i < 30 && !found.ends_with(" reachable"); ++i) {
        // The sample player's sign-in window opens over the city with today's reward: closed first.
        if (answer("find dayLogin:close").ends_with(" reachable")) {
            ASSERT_EQ(answer("press dayLogin:close"), "control: done press dayLogin:close");
        }
        found = answer("find citySlot1");
        if (!found.ends_with(" reachable")) {
            ASSERT_EQ(answer("wait 10"), "control: done wait 10");
        }
    }
    EXPECT_TRUE(found.starts_with("control: done find citySlot1 at ")) << found;
    EXPECT_TRUE(found.ends_with(" reachable")) << found;
    const std::string names = answer("names");
    EXPECT_TRUE(names.starts_with("control: done names: ")) << names;
    EXPECT_NE(names.find("citySlot1"), std::string::npos) << names;

    EXPECT_EQ(answer("press citySlot1"), "control: done press citySlot1");
    EXPECT_EQ(answer("press noSuchButton"), "[ERROR] control: nothing named \"noSuchButton\" is shown");
    EXPECT_EQ(answer("quit"), "control: done quit");
    const auto& exit = run->waitExit(LIMIT);
    ASSERT_TRUE(exit.has_value()) << "the run did not end";
    EXPECT_FALSE(exit->signalled);
    EXPECT_EQ(exit->code, 0);
    EXPECT_FALSE(run->find("run-client:").has_value()) << "the run reported a failure";
    // The answers came apart from the log: client.log is about the game, not the driver's steps.
    std::ifstream log(logs.path() + "/client.log");
    ASSERT_TRUE(log) << "no client.log";
    bool shown = false;
    for (std::string line; std::getline(log, line);) {
        shown = shown || line.find("the game layer is shown") != std::string::npos;
        EXPECT_EQ(line.find("control: done"), std::string::npos) << line;
    }
    EXPECT_TRUE(shown) << "client.log lacks the sign-in";
}

}  // namespace e2e
