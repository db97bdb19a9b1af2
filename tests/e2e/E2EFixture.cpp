/*
 * Runs the client process and the test peer together from a single thread. The peer is served and
 * the client's output read inside until, so the other waits are built on it: command sends a line
 * and waits for its acknowledgement, and the helpers for presses, bounds, texts and pictures parse
 * what command brought back. Each notes the number of lines before it sends, so that an older
 * answer to the same command is not taken for the new one. SetUp must have made the peer, and
 * startClient the client, before any of them is called.
 */
#include "E2EFixture.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "peer/PeerInitialBatch.h"
#include "peer/Wire.h"
#include "runtime/render/ImageCodec.h"
#include "support/TestPaths.h"

namespace e2e {

using testpeer::Role;

// The order matters: batchOn starts at the first entry, {5001, 1}, and batchSent looks for the
// last, {5028, 1}.
const std::vector<Request>& E2ETest::expectedBatch() {
    static const std::vector<Request> batch = {
        {5001, 1}, {5001, 2},  {5001, 102},  {5095, 0},  {5001, 103}, {5004, 2}, {5001, 1000},
        {5029, 1}, {5096, 0},  {5001, 1001}, {5207, 10}, {5021, 1},   {5135, 3}, {5135, 4},
        {5093, 1}, {5008, 10}, {5012, 1},    {5032, 1},  {5091, 1},   {5013, 3}, {5125, 1},
        {5123, 1}, {5139, 1},  {5008, 15},   {5130, 5},  {5118, 1},   {5014, 1}, {5028, 1}};
    return batch;
}

std::vector<Request> E2ETest::batchOn(const std::vector<Request>& requests) {
    const auto& batch = expectedBatch();
    auto first = std::find(requests.begin(), requests.end(), batch.front());
    if (first == requests.end()) return {};
    // Cut to what is there: with 10 requests left from the first on, 10 come back; with 40, the
    // batch's 28.
    auto last = first + std::min<std::ptrdiff_t>(requests.end() - first, std::ptrdiff_t(batch.size()));
    return {first, last};
}

void E2ETest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sarnholt-e2e-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so `dir` is taken from pattern only
    // afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;

    testpeer::PeerOptions options = peerOptions();
    options.clockRate = uint32_t(clockRate());
    // The configuration the client reads, for the rules both sides reckon alike.
    if (options.configDatabase.empty())
        options.configDatabase =
            (std::filesystem::path(testsupport::sampleAppDir()) / "assetsPath/data/database.cfg").string();
    // The log writes into this fixture's peerLog, so the peer must not outlive the fixture.
    options.log = [this](const std::string& line) { peerLog.push_back(line); };
    peer = std::make_unique<testpeer::TestPeer>(options);
    peer->gateway().answer("getImeiResult", 1);
    playerState = std::make_unique<testpeer::PeerPlayerState>(*peer);
    testpeer::PeerInitialBatch::answerSampleAccount(*playerState, options);
    testpeer::PeerInitialBatch::install(*peer);
}

// The output is gathered before client is reset, since its lines go with it. The tests for null
// matter because TearDown also runs when SetUp or the start of the client failed.
void E2ETest::TearDown() {
    if (HasFailure()) {
        std::string tail;
        if (client) {
            client->pump(std::chrono::milliseconds(0));
            const auto& lines = client->lines();
            // The last 60 lines: of 200, those from index 140 on. The comparison comes first
            // because an unsigned size below 60 would wrap around.
            for (size_t i = lines.size() > 60 ? lines.size() - 60 : 0; i < lines.size(); ++i)
                tail += lines[i] + "\n";
        }
        std::string peerTail;
        for (size_t i = peerLog.size() > 60 ? peerLog.size() - 60 : 0; i < peerLog.size(); ++i)
            peerTail += peerLog[i] + "\n";
        ADD_FAILURE() << "client output (end):\n" << tail << "peer log (end):\n" << peerTail;
        // The whole output, for a look beyond its end.
        if (const char* keep = std::getenv("SARNHOLT_E2E_LOG"); keep && client) {
            std::ofstream out(keep);
            for (const auto& line : client->lines()) out << line << "\n";
        }
    }
    client.reset();  // closes its input: the client quits, or is killed after a while
    // playerState was built on *peer, so it goes first.
    playerState.reset();
    peer.reset();
    std::error_code ignored;
    // Last of all, as the client keeps its data in this folder; an error here is ignored rather
    // than thrown.
    std::filesystem::remove_all(dir, ignored);
}

void E2ETest::startClient(int width, int height, const std::string& gateway) {
    peer->newClient();
    const std::vector<std::string> args = {
        "--headless",   "--control",
        "--width",      std::to_string(width),
        "--height",     std::to_string(height),
        "--app-dir",    testsupport::sampleAppDir(),
        "--set",        "gatewayUrl=" + (gateway.empty() ? peer->gateway().url() : gateway),
        "--set",        "splash=false",
        "--clock-rate", std::to_string(clockRate())};
    // The data folder lies in the test's own `dir`, so a client started again in the same test
    // finds what the earlier one stored.
    client = std::make_unique<ClientProcess>(
        testsupport::clientProgram(), args,
        std::map<std::string, std::string>{{"XDG_DATA_HOME", (dir / "data").string()},
                                           {"SDL_AUDIODRIVER", "dummy"},
                                           {"SDL_VIDEODRIVER", "dummy"}});
}

// `done` is asked before anything is polled, so a condition that already holds returns at once. It
// may itself send commands, which wait in a nested until; the limit is checked between turns and
// does not cut such a turn short.
bool E2ETest::until(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (client->exit()) {
            // The client's last lines may be what `done` waits for, so they are read and it is
            // asked a final time.
            client->pump(std::chrono::milliseconds(0));
            return done();
        }
        peer->poll();
        serveAlongside();
        client->pump(std::chrono::milliseconds(5));
    }
    return true;
}

bool E2ETest::command(const std::string& line) {
    const size_t from = client->lines().size();
    if (!client->send(line)) return false;
    // An error line ends the wait too, so a refused command fails at once instead of at the limit;
    // the last find then tells the two apart.
    return until([&] {
               return client->find("control: done " + line, from).has_value() ||
                      client->find("[ERROR] control:", from).has_value();
           }) &&
           client->find("control: done " + line, from).has_value();
}

std::optional<size_t> E2ETest::awaitLine(const std::string& text, size_t from) {
    std::optional<size_t> at;
    // The result of until is not needed: `at` stays empty when the wait fails.
    until([&] { return (at = client->find(text, from)).has_value(); });
    return at;
}

// A refused press is tried again after a settle, up to 60 times. A settle that fails means the
// client no longer answers, so the tries stop there.
bool E2ETest::pressWhenShown(const std::string& name) {
    for (int i = 0; i < 60; ++i) {
        if (command("press " + name)) return true;
        if (!settle()) return false;
    }
    return false;
}

bool E2ETest::shownSoon(const std::string& name) {
    for (int i = 0; i < 60; ++i) {
        if (command("find " + name)) return true;
        if (!settle()) return false;
    }
    return false;
}

std::optional<Bounds> E2ETest::boundsOf(const std::string& name) {
    const size_t from = client->lines().size();
    if (!command("find " + name)) return std::nullopt;
    const std::string done = "control: done find " + name + " at ";
    const auto line = client->find(done, from);
    if (!line) return std::nullopt;
    const std::string& text = client->lines()[*line];
    Bounds bounds;
    // An answer ending in "at 10 20 100 40" gives x 10, y 20, width 100 and height 40. Words after
    // the fourth number are left unread.
    std::istringstream words(text.substr(text.find(done) + done.size()));
    if (!(words >> bounds.x >> bounds.y >> bounds.width >> bounds.height)) return std::nullopt;
    return bounds;
}

std::optional<std::vector<std::string>> E2ETest::textsOf(const std::string& name) {
    const size_t from = client->lines().size();
    const std::string line = name.empty() ? "texts" : "texts " + name;
    if (!command(line)) return std::nullopt;
    const std::string done = "control: done " + line + ": ";
    const auto at = client->find(done, from);
    if (!at) return std::nullopt;
    const std::string& text = client->lines()[*at];
    // The answer is a comma-separated list of JSON strings, made an array by the brackets. With
    // exceptions off, a malformed one parses to a value that is no array, and so to nothing; an
    // empty list gives an empty vector instead.
    const auto list =
        nlohmann::json::parse("[" + text.substr(text.find(done) + done.size()) + "]", nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& t : list)
        if (t.is_string()) texts.push_back(t.get<std::string>());
    return texts;
}

std::optional<bool> E2ETest::pressable(const std::string& name) {
    const size_t from = client->lines().size();
    if (!command("find " + name)) return std::nullopt;
    const auto line = client->find("control: done find " + name + " at ", from);
    if (!line) return std::nullopt;
    const std::string& text = client->lines()[*line];
    // Shown but not pressable is false, not an empty optional, so callers must compare the value
    // and not just test that there is one.
    return text.find(" unreachable: ") == std::string::npos && text.find(", disabled") == std::string::npos;
}

rt::PixelData E2ETest::shot(const std::string& name) {
    const std::string file = (dir / (name + ".png")).string();
    if (!command("shot " + file)) return {};
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Kept for looking at when SARNHOLT_TEST_SHOTS names a folder.
    if (const char* keep = std::getenv("SARNHOLT_TEST_SHOTS")) {
        std::error_code ignored;
        std::filesystem::copy_file(file, std::filesystem::path(keep) / ("e2e-" + name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
    // A picture that cannot be decoded comes back as empty PixelData, as does a refused command.
    return rt::ImageCodec::decode(bytes).value_or(rt::PixelData{});
}

bool E2ETest::settle() {
    // Every acknowledgement is a round trip through until, so the peer is polled between the
    // waits.
    for (int i = 0; i < 3; ++i)
        if (!command("wait 2")) return false;
    return true;
}

void E2ETest::signIn() {
    startClient();
    ASSERT_TRUE(until([&] { return client->find("the login screen is shown").has_value(); }))
        << "the login screen was not shown";
    EXPECT_TRUE(peer->frames().empty()) << "frames before the login screen";
    ASSERT_TRUE(command("press startButton"));
}

std::vector<Request> E2ETest::requestsAfterCitySelection(uint32_t connection) const {
    std::vector<Request> out;
    bool selected = false;
    for (const auto& frame : peer->frames()) {
        if (frame.role != Role::Game || frame.connection != connection) continue;
        // Protocol 1002 is the city selection: it opens the list but is not in it. Frames 1002 and
        // then 5001 with action 1 give just {5001, 1}.
        if (frame.protocol == 1002) {
            selected = true;
            continue;
        }
        if (!selected) continue;
        testpeer::WireReader body(frame.body());
        // A body too short for an action code counts as action 0.
        out.push_back({frame.protocol, body.left() >= 2 ? body.u16() : 0});
    }
    return out;
}

bool E2ETest::batchSent(uint32_t connection) const {
    auto requests = requestsAfterCitySelection(connection);
    return std::find(requests.begin(), requests.end(), expectedBatch().back()) != requests.end();
}

void E2ETest::quitCleanly() {
    const size_t from = client->lines().size();
    // Sent without command, since the wait is for the end of the process; the acknowledgement is
    // looked up afterwards among the lines waitExit has read.
    ASSERT_TRUE(client->send("quit"));
    const auto& exit = client->waitExit(LIMIT);
    ASSERT_TRUE(exit.has_value()) << "the client did not end";
    EXPECT_FALSE(exit->signalled) << "the client ended by signal " << exit->code;
    EXPECT_EQ(exit->code, 0);
    EXPECT_TRUE(client->find("control: done quit", from).has_value());
    const std::string output = client->output();
    // Sanitizer reports go to standard error, which is merged into this output. The undefined
    // behaviour sanitizer can report and run on, so an exit code of 0 alone would not show it.
    for (const char* sign : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        EXPECT_EQ(output.find(sign), std::string::npos) << sign;
}

}  // namespace e2e
