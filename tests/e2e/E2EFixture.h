#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ClientProcess.h"
#include "peer/PeerPlayerState.h"
#include "peer/TestPeer.h"
#include "runtime/render/Texture.h"

namespace e2e {

// One protocol id with the action code its body opens with.
using Request = std::pair<uint16_t, uint16_t>;

// Little-endian words, as the client writes its bodies.
struct Words {
    std::vector<uint8_t> bytes;
    Words& u16(uint64_t v) { return put(v, 2); }
    Words& u32(uint64_t v) { return put(v, 4); }
    Words& u64(uint64_t v) { return put(v, 8); }
    Words& put(uint64_t v, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
};

// Where an object is shown, in stage pixels.
struct Bounds {
    double x = 0, y = 0, width = 0, height = 0;
};

// The body of a frame the peer received.
inline std::vector<uint8_t> bodyOf(const testpeer::ReceivedFrame& frame) {
    auto body = frame.body();
    return {body.begin(), body.end()};
}

// Whether two pictures of the stage differ somewhere inside the bounds.
inline bool differsWithin(const rt::PixelData& a, const rt::PixelData& b, const Bounds& bounds) {
    if (a.width != b.width || a.height != b.height) return true;
    for (int y = int(bounds.y); y < int(bounds.y + bounds.height); ++y)
        for (int x = int(bounds.x); x < int(bounds.x + bounds.width); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return true;
    return false;
}

// The desktop client as a process, headless and driven through its control
// input, against the local test peer run in this process on the direct road
// (the gateway assigns the server). Every wait is a bounded loop that polls
// the peer and reads the client's output; nothing sleeps for a fixed time.
class E2ETest : public ::testing::Test {
protected:
    // Generous: the client runs under the sanitizers, on a loaded machine.
    static constexpr std::chrono::seconds LIMIT{240};
    // The game runs up to this many times as fast as the wall clock: the client's frames come this
    // many times as often (--clock-rate) and the peer's running clock runs as fast, so that a road
    // costs the frames it needs, not the minutes they would take at 60 a second. A client that
    // cannot keep up falls behind the peer's clock, never ahead of it.
    static constexpr int CLOCK_RATE = 4;
    // The rate this road runs at: a long road may run faster than the others.
    virtual int clockRate() const { return CLOCK_RATE; }

    void SetUp() override;
    void TearDown() override;
    // The peer's options: the standard account unless a test asks for another.
    virtual testpeer::PeerOptions peerOptions() const { return testpeer::PeerOptions::standard(); }
    // Run on every turn of a wait, beside the peer's poll: a road of several clients serves the others.
    virtual void serveAlongside() {}

    // The client with a window of that size, against the peer's gateway or the given one.
    void startClient(int width = 1136, int height = 640, const std::string& gateway = "");
    // Polls the peer and reads the client until `done` or the limit; false
    // when the limit passed or the client ended first.
    bool until(const std::function<bool()>& done, std::chrono::seconds limit = LIMIT);
    // Sends a control command and waits for its acknowledgement.
    bool command(const std::string& line);
    // Waits for a line of the client's output, from line `from` on, that
    // holds `text`; its index, or nothing at the limit or the client's end.
    std::optional<size_t> awaitLine(const std::string& text, size_t from = 0);
    // Presses a named control once it is shown: views come a few frames
    // after the events that ask for them.
    bool pressWhenShown(const std::string& name);
    // Whether a named object is shown within a few frames.
    bool shownSoon(const std::string& name);
    // Where a named object is shown now, or nothing when it is not.
    std::optional<Bounds> boundsOf(const std::string& name);
    // The texts an eye reads now within the named object (the whole stage without a name), in
    // drawing order; nothing when it is not shown.
    std::optional<std::vector<std::string>> textsOf(const std::string& name = "");
    // Whether a finger reaches a shown object and it takes the press (a locked button does not);
    // nothing when it is not shown.
    std::optional<bool> pressable(const std::string& name);
    // Saves the stage and reads the picture back.
    rt::PixelData shot(const std::string& name);
    // A few frames, so that whatever the peer has written is read by the client.
    bool settle();
    // From the start to the login screen, then a press of the start button.
    void signIn();

    // The frames of one game connection from its city selection on, as requests.
    std::vector<Request> requestsAfterCitySelection(uint32_t connection) const;
    // The initial batch has gone out in full on that game connection.
    bool batchSent(uint32_t connection) const;
    // Quits through the control input and expects a clean end.
    void quitCleanly();

    // The initial batch of the sample account (no alliance, no prison, the
    // treasury open), in its order.
    static const std::vector<Request>& expectedBatch();
    // The batch within a connection's requests: from its first request on,
    // as many requests as the batch has (empty when it does not start).
    static std::vector<Request> batchOn(const std::vector<Request>& requests);

    std::filesystem::path dir;
    std::vector<std::string> peerLog;
    std::unique_ptr<testpeer::TestPeer> peer;
    std::unique_ptr<testpeer::PeerPlayerState> playerState;
    std::unique_ptr<ClientProcess> client;
};

}  // namespace e2e
