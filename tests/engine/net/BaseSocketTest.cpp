#include "engine/net/BaseSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/SocketCode.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/net/Network.h"
#include "runtime/net/TcpSocket.h"
#include "support/LoopbackServers.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::LoopbackTcpServer;
using testsupport::pollUntil;

Bytes frame(uint16_t protocol, size_t bodyLength) {
    size_t length = bodyLength + 4;
    Bytes out{static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(protocol),
              static_cast<uint8_t>(protocol >> 8)};
    for (size_t i = 0; i < bodyLength; ++i) out.push_back(static_cast<uint8_t>(i * 7 + protocol));
    return out;
}

// A socket that counts its hooks and keeps the frames its codec hands over.
class RecordingSocket : public engine::BaseSocket {
public:
    int connects = 0, ioErrors = 0, closes = 0;
    std::vector<Bytes> frames;
    // The poll each frame was handed over in, and the frames handed over when the close was told.
    std::vector<uint64_t> framePolls;
    size_t framesAtClose = 0;
    std::function<void()> onFrame;
    std::shared_ptr<engine::SocketCode> splitter = std::make_shared<engine::SocketCode>();

    RecordingSocket() {
        splitter->setDecodePackageFun([this](rt::ByteArray& f) {
            frames.push_back(f.bytes());
            framePolls.push_back(rt::Network::polls());
            if (onFrame) onFrame();
        });
        setCode(splitter);
    }

protected:
    void onConnect(rt::Event&) override { ++connects; }
    void ioError(rt::Event&) override { ++ioErrors; }
    void onClose(rt::Event&) override {
        ++closes;
        framesAtClose = frames.size();
    }
};

// Hook counts kept outside the socket object, for tests that destroy it.
struct Counts {
    int frames = 0, closes = 0;
};

class CountingSocket : public engine::BaseSocket {
public:
    CountingSocket(Counts& counts, std::function<void()> onFrame) : _counts(counts) {
        auto code = std::make_shared<engine::SocketCode>();
        code->setDecodePackageFun([&counts, onFrame](rt::ByteArray&) {
            ++counts.frames;
            onFrame();
        });
        setCode(code);
    }

protected:
    void onClose(rt::Event&) override { ++_counts.closes; }

private:
    Counts& _counts;
};

std::shared_ptr<testsupport::LoopbackConnection> connect(engine::BaseSocket& socket,
                                                         LoopbackTcpServer& server, const int& connects) {
    socket.connect("127.0.0.1", server.port());
    EXPECT_TRUE(pollUntil([&] { return connects == 1 && server.connection(0); }));
    return server.connection(0);
}

struct LoopbackCase {
    std::string name;
    size_t piece;  // bytes per send by the peer
};

class LoopbackFramesTest : public ::testing::TestWithParam<LoopbackCase> {};

TEST_P(LoopbackFramesTest, FramesArriveWholeAndInOrder) {
    LoopbackTcpServer server;
    RecordingSocket socket;
    auto peer = connect(socket, server, socket.connects);
    ASSERT_TRUE(peer);

    Bytes stream;
    std::vector<uint16_t> sent;
    for (uint16_t p = 1; p <= 40; ++p) {
        Bytes f = frame(p, (p * 37) % 600);
        stream.insert(stream.end(), f.begin(), f.end());
        sent.push_back(p);
    }
    for (size_t at = 0; at < stream.size(); at += GetParam().piece) {
        size_t n = std::min(GetParam().piece, stream.size() - at);
        ASSERT_TRUE(peer->send(Bytes(stream.begin() + at, stream.begin() + at + n)));
    }
    ASSERT_TRUE(pollUntil([&] { return socket.frames.size() == sent.size(); }));
    for (size_t i = 0; i < sent.size(); ++i) {
        Bytes wire = frame(sent[i], (sent[i] * 37) % 600);
        EXPECT_EQ(socket.frames[i], Bytes(wire.begin() + 2, wire.end()));
    }
    EXPECT_EQ(socket.closes, 0);
}

INSTANTIATE_TEST_SUITE_P(Pieces, LoopbackFramesTest,
                         ::testing::Values(LoopbackCase{"OneByteAtATime", 1}, LoopbackCase{"ThreeBytes", 3},
                                           LoopbackCase{"Uneven", 517}, LoopbackCase{"AllAtOnce", 1u << 20}),
                         [](const auto& info) { return info.param.name; });

// With no time to spare, a poll hands over one frame of a burst; the rest go on by themselves at
// the next polls, in order, and what the connection holds when it ends goes before its close.
TEST(BaseSocketTest, ABurstBeyondTheFrameBudgetGoesOnOverTheNextPollsAndBeforeTheClose) {
    LoopbackTcpServer server;
    RecordingSocket socket;
    socket.splitter->setFrameBudget(std::chrono::nanoseconds(0));
    auto peer = connect(socket, server, socket.connects);
    ASSERT_TRUE(peer);
    Bytes burst;
    for (uint16_t p = 1; p <= 30; ++p) {
        Bytes f = frame(p, p * 11);
        burst.insert(burst.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(peer->send(burst));
    ASSERT_TRUE(pollUntil([&] { return socket.frames.size() == 30; }));
    for (size_t i = 0; i < 30; ++i) {
        const Bytes wire = frame(uint16_t(i + 1), (i + 1) * 11);
        EXPECT_EQ(socket.frames[i], Bytes(wire.begin() + 2, wire.end())) << i;
        if (i > 0) {
            EXPECT_GT(socket.framePolls[i], socket.framePolls[i - 1]) << "frames " << i - 1 << " and " << i;
        }
    }
    EXPECT_FALSE(socket.splitter->deferred());

    // A second burst, and the peer closes at once.
    ASSERT_TRUE(peer->send(burst));
    peer->close();
    ASSERT_TRUE(pollUntil([&] { return socket.closes == 1; }));
    EXPECT_EQ(socket.frames.size(), 60u);
    EXPECT_EQ(socket.framesAtClose, 60u);
}

TEST(BaseSocketTest, ForwardsConnectCloseAndIoErrorToTheHooks) {
    LoopbackTcpServer server;
    RecordingSocket socket;
    auto peer = connect(socket, server, socket.connects);
    ASSERT_TRUE(peer);
    EXPECT_EQ(socket.host(), "127.0.0.1");
    EXPECT_EQ(socket.port(), server.port());
    EXPECT_TRUE(socket.socket()->connected());

    peer->close();
    ASSERT_TRUE(pollUntil([&] { return socket.closes == 1; }));

    RecordingSocket refused;
    refused.connect("127.0.0.1", testsupport::closedLoopbackPort());
    ASSERT_TRUE(pollUntil([&] { return refused.ioErrors == 1; }));
    EXPECT_EQ(refused.closes, 0);
}

TEST(BaseSocketTest, LengthFieldBelowFourClosesTheConnectionThroughTheCloseHook) {
    LoopbackTcpServer server;
    RecordingSocket socket;
    auto peer = connect(socket, server, socket.connects);
    ASSERT_TRUE(peer);
    rt::LogCapture log;

    Bytes stream = frame(5, 2);
    stream.insert(stream.end(), {2, 0, 9, 9});
    Bytes after = frame(6, 1);
    stream.insert(stream.end(), after.begin(), after.end());
    ASSERT_TRUE(peer->send(stream));

    ASSERT_TRUE(pollUntil([&] { return socket.closes == 1; }));
    EXPECT_EQ(socket.frames.size(), 1u);
    EXPECT_FALSE(socket.socket()->connected());
    EXPECT_EQ(log.count("[ERROR] "), 1u);
    EXPECT_TRUE(pollUntil([&] { return peer->clientClosed(); }));
    EXPECT_EQ(socket.closes, 1);
}

TEST(BaseSocketTest, DisposeClosesTheConnectionAndStopsItsEvents) {
    LoopbackTcpServer server;
    RecordingSocket socket;
    auto peer = connect(socket, server, socket.connects);
    ASSERT_TRUE(peer);

    socket.dispose();
    EXPECT_FALSE(socket.socket());
    EXPECT_FALSE(socket.code());
    EXPECT_TRUE(pollUntil([&] { return peer->clientClosed(); }));
    EXPECT_THROW(socket.connect("127.0.0.1", server.port()), std::logic_error);
    EXPECT_EQ(socket.closes, 0);
}

// The entrance reply drops its socket from inside the frame callback; the
// frames the connection already holds are still handed over in that poll,
// also those a spent frame budget would leave for the next, and the
// connection is closed once they are.
struct DestroyCase {
    std::string name;
    std::chrono::nanoseconds budget;
    int destroyAt;  // the frame whose callback destroys the socket, from 1
};

class DestroyedFromItsFrameCallbackTest : public ::testing::TestWithParam<DestroyCase> {};

TEST_P(DestroyedFromItsFrameCallbackTest, StillHandsOverTheBufferedFrames) {
    constexpr int kFrames = 4;
    LoopbackTcpServer server;
    Counts counts;
    std::unique_ptr<CountingSocket> socket;
    socket = std::make_unique<CountingSocket>(counts, [&] {
        if (counts.frames == GetParam().destroyAt) socket.reset();
    });
    std::static_pointer_cast<engine::SocketCode>(socket->code())->setFrameBudget(GetParam().budget);
    auto raw = socket->socket();  // observed only to see the bytes buffered before the data event
    socket->connect("127.0.0.1", server.port());
    ASSERT_TRUE(pollUntil([&] { return raw->connected() && server.connection(0); }));
    auto peer = server.connection(0);

    Bytes stream;
    for (uint16_t p = 1; p <= kFrames; ++p) {
        Bytes f = frame(p, 3);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(peer->send(stream));
    ASSERT_TRUE(pollUntil([&] { return !socket; }));
    raw.reset();

    EXPECT_EQ(counts.frames, kFrames);
    EXPECT_TRUE(pollUntil([&] { return peer->clientClosed(); }));
    peer->send(frame(kFrames + 1, 0));
    rt::Network::poll();
    EXPECT_EQ(counts.frames, kFrames);
    EXPECT_EQ(counts.closes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bursts, DestroyedFromItsFrameCallbackTest,
    ::testing::Values(DestroyCase{"WithinTheBudget", engine::SocketCode::DEFAULT_FRAME_BUDGET, 1},
                      DestroyCase{"BudgetSpentInTheDataEvent", std::chrono::nanoseconds(0), 1},
                      DestroyCase{"BudgetSpentAtALaterPoll", std::chrono::nanoseconds(0), 2}),
    [](const auto& info) { return info.param.name; });

// --- silence: what a stalled or out-of-step stream looks like to the client

struct SilenceCase {
    std::string name;
    Bytes trickle;  // sent once a second of the network clock while no frame completes
};

class SilenceTest : public ::testing::TestWithParam<SilenceCase> {};

TEST_P(SilenceTest, NoCompleteFrameWithinTheLimitClosesTheConnectionThroughTheCloseHook) {
    LoopbackTcpServer server;
    RecordingSocket socket;
    socket.setSilenceLimit(10000);
    auto peer = connect(socket, server, socket.connects);
    ASSERT_TRUE(peer);
    rt::LogCapture log;

    // Frames keep the connection alive, however far apart within the limit.
    for (int i = 0; i < 3; ++i) {
        rt::Clock::advanceMs(9000);
        ASSERT_TRUE(peer->send(frame(7, 2)));
        ASSERT_TRUE(pollUntil([&] { return socket.frames.size() == size_t(i + 1); }));
    }
    // Then nothing completes: a length field that promises 65533 bytes, or nothing at all.
    ASSERT_TRUE(peer->send(Bytes{0xFF, 0xFF, 7, 0}));
    size_t received = 2;  // the protocol id, waiting with the body; the length field is read
    ASSERT_TRUE(pollUntil([&] { return socket.socket()->bytesAvailable() == received; }));
    for (int second = 1; second < 10; ++second) {
        rt::Clock::advanceMs(1000);
        if (!GetParam().trickle.empty()) {
            ASSERT_TRUE(peer->send(GetParam().trickle));
            received += GetParam().trickle.size();
            ASSERT_TRUE(pollUntil([&] { return socket.socket()->bytesAvailable() == received; }));
        }
        rt::Network::poll();
        ASSERT_EQ(socket.closes, 0) << second;
    }
    rt::Clock::advanceMs(1000);
    rt::Network::poll();
    EXPECT_EQ(socket.closes, 1);
    EXPECT_FALSE(socket.socket()->connected());
    EXPECT_EQ(log.count("[ERROR] socket 127.0.0.1:" + std::to_string(server.port()) +
                        ": no complete frame for 10000 ms"),
              1u);
    EXPECT_TRUE(pollUntil([&] { return peer->clientClosed(); }));
    rt::Clock::advanceMs(20000);
    rt::Network::poll();
    EXPECT_EQ(socket.closes, 1);
}

INSTANTIATE_TEST_SUITE_P(Streams, SilenceTest,
                         ::testing::Values(SilenceCase{"Wedged", {}}, SilenceCase{"OneByteASecond", {0x5A}}),
                         [](const auto& info) { return info.param.name; });

TEST(BaseSocketTest, WithoutASilenceLimitAQuietConnectionStaysOpen) {
    LoopbackTcpServer server;
    RecordingSocket socket;
    auto peer = connect(socket, server, socket.connects);
    ASSERT_TRUE(peer);
    rt::Clock::advanceMs(3600000);
    for (int i = 0; i < 5; ++i) rt::Network::poll();
    EXPECT_EQ(socket.closes, 0);
    EXPECT_TRUE(socket.socket()->connected());
    EXPECT_THROW(socket.setSilenceLimit(-1), std::invalid_argument);
}

}  // namespace
