/*
 * Runs the socket against servers on the loopback address and checks the bytes, events and errors
 * that come out. A recording wrapper notes each event it listens for, and the tests poll until the
 * state they wait for is reached, then compare the record. Where an event must not come, or not
 * come twice, extra polls give it the chance to show up. Connect time-outs are driven by the
 * virtual clock, and senders that may block run in a thread of their own while the test thread
 * polls.
 */
#include "runtime/net/TcpSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include "runtime/app/Clock.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/DecodeError.h"
#include "runtime/net/Network.h"
#include "support/LoopbackServers.h"

using testsupport::LoopbackTcpServer;
using testsupport::pollUntil;

namespace {

std::string text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
std::vector<uint8_t> bytesOf(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// A socket with a record of the events it dispatched.
struct RecordingSocket {
    std::unique_ptr<rt::TcpSocket> socket = std::make_unique<rt::TcpSocket>();
    std::vector<std::string> events;
    std::string lastError;
    size_t dataEvents = 0;
    size_t bytesAnnounced = 0;

    RecordingSocket() {
        for (const auto& type : {rt::TcpSocket::CONNECT, rt::TcpSocket::SOCKET_DATA, rt::TcpSocket::IO_ERROR,
                                 rt::TcpSocket::CLOSE, rt::TcpSocket::SECURITY_ERROR}) {
            socket->addEventListener(type, [this](rt::Event& event) {
                events.push_back(event.type());
                // The payload's type tells the events apart: a size is the byte count of a data
                // event, a string is an error text. An event with neither leaves only its type in
                // the record.
                if (auto* n = event.dataAs<size_t>()) {
                    ++dataEvents;
                    bytesAnnounced += *n;
                }
                if (auto* message = event.dataAs<std::string>()) lastError = *message;
            });
        }
    }
    size_t count(const std::string& type) const { return std::count(events.begin(), events.end(), type); }
    bool has(const std::string& type) const { return count(type) > 0; }
};

class TcpSocketTest : public ::testing::Test {
protected:
    // Connects `client` to `server` and waits until both sides see it.
    void connectTo(RecordingSocket& client, LoopbackTcpServer& server, size_t index = 0) {
        client.socket->connect("127.0.0.1", server.port());
        ASSERT_TRUE(
            pollUntil([&] { return client.has(rt::TcpSocket::CONNECT) && server.connection(index); }));
    }
};

TEST_F(TcpSocketTest, ConnectsExchangesBytesInOrderAndReadsDataArrivingInPieces) {
    LoopbackTcpServer server;
    RecordingSocket client;
    EXPECT_FALSE(client.socket->connected());
    connectTo(client, server);
    EXPECT_TRUE(client.socket->connected());
    EXPECT_EQ(client.count(rt::TcpSocket::CONNECT), 1u);

    // Writes wait for flush and keep their order across flushes.
    client.socket->writeBytes(bytesOf("one,"));
    client.socket->flush();
    client.socket->writeBytes(bytesOf("two,"));
    client.socket->writeBytes(bytesOf("three"));
    client.socket->flush();
    auto peer = server.connection(0);
    // 4 + 4 + 5 bytes from three writes and two flushes.
    ASSERT_TRUE(pollUntil([&] { return peer->receivedCount() == 13; }));
    EXPECT_EQ(text(peer->received()), "one,two,three");

    // Three pieces, each waited for, so that each is its own data event.
    const std::string pieces[] = {"ab", "cde", "f"};
    size_t expected = 0;
    for (const auto& piece : pieces) {
        peer->send(piece);
        // The waits are for running totals of 2, 5 and 6, since nothing is read in between.
        // Without them TCP could join the pieces into one arrival.
        expected += piece.size();
        ASSERT_TRUE(pollUntil([&] { return client.socket->bytesAvailable() == expected; }));
    }
    EXPECT_EQ(client.dataEvents, 3u);
    // Each event announces only the bytes that are new: 2 + 3 + 1. Announcing the unread total
    // would give 2 + 5 + 6 = 13.
    EXPECT_EQ(client.bytesAnnounced, 6u);
    EXPECT_EQ(text(client.socket->readBytes(2)), "ab");
    EXPECT_EQ(client.socket->bytesAvailable(), 4u);
    // Without a count, all that is left is read.
    EXPECT_EQ(text(client.socket->readBytes()), "cdef");
    EXPECT_EQ(client.socket->bytesAvailable(), 0u);
    EXPECT_FALSE(client.has(rt::TcpSocket::IO_ERROR));
    EXPECT_FALSE(client.has(rt::TcpSocket::CLOSE));
}

TEST_F(TcpSocketTest, ReadsAreBoundsCheckedAndFillByteArraysAtAnOffset) {
    LoopbackTcpServer server;
    RecordingSocket client;
    connectTo(client, server);
    server.connection(0)->send("wxyz");
    ASSERT_TRUE(pollUntil([&] { return client.socket->bytesAvailable() == 4; }));

    uint8_t raw[8] = {};
    // Five bytes are asked for while four are there; a read is all or nothing.
    EXPECT_THROW(client.socket->readBytes(raw, 5), rt::DecodeError);
    EXPECT_EQ(client.socket->bytesAvailable(), 4u) << "a refused read consumes nothing";

    rt::ByteArray target(bytesOf("AB"));
    target.setPosition(1);
    // Two bytes go in at offset 1: "B" is overwritten and the array grows to three. The offset is
    // given by the call, so the array's own position is neither used nor moved.
    client.socket->readBytes(target, 1, 2);
    EXPECT_EQ(text(target.bytes()), "Awx");
    EXPECT_EQ(target.position(), 1u);
    // With no count the remaining two bytes are taken. Offset 5 lies past the three bytes held, so
    // the array grows to 5 + 2 = 7.
    client.socket->readBytes(target, 5);
    EXPECT_EQ(target.length(), 7u);
    EXPECT_EQ(target.bytes()[5], 'y');
    EXPECT_EQ(target.bytes()[6], 'z');
    // The socket is empty by now, so even one byte is too many.
    EXPECT_THROW(client.socket->readBytes(target, 0, 1), rt::DecodeError);

    rt::ByteArray source(bytesOf("0123456"));
    // Offset 2 and length 3 give "234"; offset 5 without a length runs to the end and gives "56".
    // Offset 8 is past the seven bytes and throws without queueing anything, so the peer gets
    // exactly five.
    client.socket->writeBytes(source, 2, 3);
    client.socket->writeBytes(source, 5);
    EXPECT_THROW(client.socket->writeBytes(source, 8), std::out_of_range);
    client.socket->flush();
    ASSERT_TRUE(pollUntil([&] { return server.connection(0)->receivedCount() == 5; }));
    EXPECT_EQ(text(server.connection(0)->received()), "23456");
}

TEST_F(TcpSocketTest, PeerCloseDispatchesCloseOnceAndKeepsUnreadBytes) {
    LoopbackTcpServer server;
    RecordingSocket client;
    connectTo(client, server);
    server.connection(0)->send("last words");
    server.connection(0)->close();
    ASSERT_TRUE(pollUntil([&] { return client.has(rt::TcpSocket::CLOSE); }));
    // A second close event would turn up in these polls.
    for (int i = 0; i < 5; ++i) rt::Network::poll();

    EXPECT_EQ(client.count(rt::TcpSocket::CLOSE), 1u);
    EXPECT_FALSE(client.has(rt::TcpSocket::IO_ERROR));
    EXPECT_FALSE(client.socket->connected());
    // The end of the connection stops writing, not reading: what came before it can still be
    // fetched.
    EXPECT_EQ(text(client.socket->readBytes()), "last words");
    EXPECT_THROW(client.socket->writeBytes(bytesOf("x")), std::logic_error);
}

TEST_F(TcpSocketTest, LocalCloseSendsNoEventAndTheSocketCanConnectAgain) {
    LoopbackTcpServer server;
    RecordingSocket client;
    connectTo(client, server);
    server.connection(0)->send("unread");
    ASSERT_TRUE(pollUntil([&] { return client.socket->bytesAvailable() == 6; }));

    client.socket->close();
    EXPECT_FALSE(client.socket->connected());
    // Unlike a close by the peer, a local one drops what was not read.
    EXPECT_EQ(client.socket->bytesAvailable(), 0u);
    ASSERT_TRUE(pollUntil([&] { return server.connection(0)->clientClosed(); }));
    EXPECT_FALSE(client.has(rt::TcpSocket::CLOSE));
    client.socket->close();  // closing twice is harmless

    connectTo(client, server, 1);
    EXPECT_EQ(client.count(rt::TcpSocket::CONNECT), 2u);
    server.connection(1)->send("fresh");
    ASSERT_TRUE(pollUntil([&] { return client.socket->bytesAvailable() == 5; }));
    // Nothing of the first connection's "unread" may come in front of this.
    EXPECT_EQ(text(client.socket->readBytes()), "fresh");
}

TEST_F(TcpSocketTest, RefusedConnectReportsIoError) {
    RecordingSocket client;
    client.socket->connect("127.0.0.1", testsupport::closedLoopbackPort());
    // Waits for any event, not just an error, so that a wrong one is caught by the comparison with
    // the whole list below.
    ASSERT_TRUE(pollUntil([&] { return !client.events.empty(); }));
    for (int i = 0; i < 5; ++i) rt::Network::poll();
    EXPECT_EQ(client.events, std::vector<std::string>{rt::TcpSocket::IO_ERROR});
    EXPECT_FALSE(client.lastError.empty());
    EXPECT_FALSE(client.socket->connected());
    EXPECT_THROW(client.socket->writeBytes(bytesOf("x")), std::logic_error);
}

TEST_F(TcpSocketTest, MisuseThrows) {
    rt::TcpSocket socket;
    // 0 and 70000 lie on either side of the valid ports, 1 to 65535.
    EXPECT_THROW(socket.connect("127.0.0.1", 0), std::invalid_argument);
    EXPECT_THROW(socket.connect("127.0.0.1", 70000), std::invalid_argument);
    EXPECT_THROW(socket.setTimeout(-1), std::invalid_argument);
    // The socket has not been connected, so there is nothing to flush to.
    EXPECT_THROW(socket.flush(), std::logic_error);
    // The refused -1 has left the default in place.
    EXPECT_EQ(socket.timeout(), rt::TcpSocket::DEFAULT_TIMEOUT_MS);
}

struct TimeoutCase {
    const char* name;
    int64_t timeoutMs;  // < 0: keep the default; 0: no limit
};

class TcpSocketTimeoutTest : public TcpSocketTest, public ::testing::WithParamInterface<TimeoutCase> {};

// The time-out is measured on the virtual clock and noticed in a poll. The test steps to one
// millisecond before the limit and then onto it: with 500, nothing at 499 and the error at 500.
TEST_P(TcpSocketTimeoutTest, UnansweredConnectFailsWithIoErrorWhenTheTimeOutHasPassed) {
    testsupport::StalledListener stalled;
    RecordingSocket client;
    if (GetParam().timeoutMs >= 0) client.socket->setTimeout(GetParam().timeoutMs);
    // Read back from the socket, so that the default case works with the real default.
    const int64_t timeout = client.socket->timeout();
    client.socket->connect("127.0.0.1", stalled.port());

    // Real time goes by, the virtual clock does not: nothing happens.
    EXPECT_FALSE(pollUntil([&] { return !client.events.empty(); }, 50));
    if (timeout == 0) {
        // An hour of virtual time; with no limit set, the attempt must still be pending.
        rt::Clock::advanceMs(3600 * 1000);
        for (int i = 0; i < 5; ++i) rt::Network::poll();
        EXPECT_TRUE(client.events.empty());
        return;
    }
    rt::Clock::advanceMs(timeout - 1);
    rt::Network::poll();
    EXPECT_TRUE(client.events.empty());

    rt::Clock::advanceMs(1);
    rt::Network::poll();
    EXPECT_EQ(client.events, std::vector<std::string>{rt::TcpSocket::IO_ERROR});
    EXPECT_FALSE(client.socket->connected());
    // The time-out passes once more: a failed attempt must not report again.
    rt::Clock::advanceMs(timeout);
    for (int i = 0; i < 5; ++i) rt::Network::poll();
    EXPECT_EQ(client.events.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(TcpSocket, TcpSocketTimeoutTest,
                         ::testing::Values(TimeoutCase{"Default", -1}, TimeoutCase{"Short", 500},
                                           TimeoutCase{"NoLimit", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The socket is destroyed by a listener of one of its own events; later polls
// must not reach it (the sanitizers catch any use after free).
enum class Trigger { Connect, SocketData, PeerClose, IoError };

// `trigger` chooses how the test provokes the event, `event` is the type whose listener destroys
// the socket.
struct DestroyCase {
    const char* name;
    Trigger trigger;
    std::string event;
};

class TcpSocketDestroyTest : public TcpSocketTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(TcpSocketDestroyTest, ListenerMayDestroyTheSocketInsideItsOwnEvent) {
    const auto& param = GetParam();
    LoopbackTcpServer server;
    auto socket = std::make_unique<rt::TcpSocket>();
    int laterListenerCalls = 0;
    bool destroyed = false;
    // The socket goes away while it is dispatching. The line after the reset still uses the
    // listener's captures, so the running listener has to outlive the socket that held it.
    socket->addEventListener(param.event, [&](rt::Event&) {
        socket.reset();
        destroyed = true;
    });
    // Added after the destroying listener for the same event, so it is next in line and must be
    // skipped once the socket is gone.
    socket->addEventListener(param.event, [&](rt::Event&) { ++laterListenerCalls; });
    for (const auto& other : {rt::TcpSocket::CONNECT, rt::TcpSocket::SOCKET_DATA, rt::TcpSocket::CLOSE}) {
        if (other != param.event) socket->addEventListener(other, [&](rt::Event&) {});
    }

    // Nobody listens on the closed port, so the connect is refused and the error event follows.
    const uint16_t port =
        param.trigger == Trigger::IoError ? testsupport::closedLoopbackPort() : server.port();
    socket->connect("127.0.0.1", port);
    if (param.trigger == Trigger::SocketData || param.trigger == Trigger::PeerClose) {
        ASSERT_TRUE(pollUntil([&] { return server.connection(0) != nullptr; }));
        server.connection(0)->send("data");
        if (param.trigger == Trigger::PeerClose) {
            // Waiting for the data first makes the close arrive with four unread bytes in the
            // socket.
            ASSERT_TRUE(pollUntil([&] { return socket->bytesAvailable() == 4; }));
            server.connection(0)->close();
        }
    }
    ASSERT_TRUE(pollUntil([&] { return destroyed; }));
    EXPECT_EQ(laterListenerCalls, 0);
    // In the error case the server has no connection. In the others, data sent to the destroyed
    // socket gives a stale registration something to react to.
    if (server.connection(0)) server.connection(0)->send("more");
    for (int i = 0; i < 20; ++i) rt::Network::poll();
}

INSTANTIATE_TEST_SUITE_P(TcpSocket, TcpSocketDestroyTest,
                         ::testing::Values(DestroyCase{"Connect", Trigger::Connect, rt::TcpSocket::CONNECT},
                                           DestroyCase{"SocketData", Trigger::SocketData,
                                                       rt::TcpSocket::SOCKET_DATA},
                                           DestroyCase{"PeerClose", Trigger::PeerClose, rt::TcpSocket::CLOSE},
                                           DestroyCase{"IoError", Trigger::IoError, rt::TcpSocket::IO_ERROR}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TcpSocketTest, CloseInsideSocketDataStopsFurtherEvents) {
    LoopbackTcpServer server;
    RecordingSocket client;
    // The recorder's listener was added first, so the event is already counted when this one
    // closes the socket.
    client.socket->addEventListener(rt::TcpSocket::SOCKET_DATA, [&](rt::Event&) { client.socket->close(); });
    connectTo(client, server);
    server.connection(0)->send("first");
    ASSERT_TRUE(pollUntil([&] { return client.dataEvents == 1; }));
    // Both the new data and the peer's close come after the local close, and neither may be
    // dispatched.
    server.connection(0)->send("second");
    server.connection(0)->close();
    for (int i = 0; i < 20; ++i) rt::Network::poll();
    EXPECT_EQ(client.dataEvents, 1u);
    EXPECT_FALSE(client.has(rt::TcpSocket::CLOSE));
}

// A reader that takes whole 4000-byte records, fed in writes of 3001 bytes
// that never end on a record: a part of a record is always waiting, and the
// bytes already read must not pile up behind it.
TEST_F(TcpSocketTest, ReceiveMemoryStaysBoundedOverALongMisalignedStream) {
    LoopbackTcpServer server;
    RecordingSocket client;
    constexpr size_t kRecord = 4000, kWrite = 3001, kTotal = size_t{16} << 20;
    size_t records = 0, mostHeld = 0;
    client.socket->addEventListener(rt::TcpSocket::SOCKET_DATA, [&](rt::Event&) {
        std::vector<uint8_t> record(kRecord);
        // One event can bring several records' worth, so the loop runs until less than a whole
        // record is left.
        while (client.socket->bytesAvailable() >= kRecord) {
            client.socket->readBytes(record.data(), kRecord);
            ++records;
        }
        // Measured after the reads, when only a partial record is still needed; a buffer that kept
        // read bytes would grow towards the 16 MiB of the stream.
        mostHeld = std::max(mostHeld, client.socket->receiveBufferBytes());
    });
    connectTo(client, server);
    auto peer = server.connection(0);
    // A send may block once the system's buffers are full, and only polling on the test thread
    // empties them.
    std::thread writer([&] {
        const std::string piece(kWrite, 'p');
        for (size_t sent = 0; sent < kTotal; sent += kWrite) peer->send(piece);
    });
    // The division rounds the writes up to 5591, as the writer's loop does. That makes 16778591
    // bytes, or 4194 whole records, with 2591 bytes left over that never fill one.
    const bool all =
        pollUntil([&] { return records == (kTotal + kWrite - 1) / kWrite * kWrite / kRecord; }, 60000);
    // Joined before the ASSERT, which returns on failure: destroying a thread that is still
    // joinable ends the program.
    writer.join();
    ASSERT_TRUE(all) << records << " records";
    // The pending part of one record, one read of the socket and the growth of the buffer.
    EXPECT_LE(mostHeld, size_t{64} << 10);
}

TEST_F(TcpSocketTest, ASenderFasterThanTheReaderIsHeldBackAtTheReadAheadLimitAndItsMemoryGoesAfter) {
    LoopbackTcpServer server;
    RecordingSocket client;
    connectTo(client, server);
    auto peer = server.connection(0);
    constexpr size_t kLimit = rt::TcpSocket::READ_AHEAD_LIMIT, kTotal = kLimit * 8, kOneRead = 16384;
    // Eight times the limit in one send, which can block while the socket holds back, so it needs
    // its own thread.
    std::thread writer([&] { peer->send(std::string(kTotal, 'x')); });
    // Nothing is read for a while: what the socket holds stops at the limit.
    size_t most = 0;
    // The condition also keeps the highest amount seen, at each check.
    pollUntil([&] { return (most = std::max(most, client.socket->bytesAvailable())) >= kLimit; }, 20000);
    // Further polls with nothing read: a socket that ignored the limit would go on filling here.
    for (int i = 0; i < 100; ++i) {
        rt::Network::poll();
        most = std::max(most, client.socket->bytesAvailable());
    }
    EXPECT_GE(most, kLimit);
    // A read begun just below the limit can pass it by its own size, but no further one may
    // follow.
    EXPECT_LE(most, kLimit + kOneRead);
    // Reading lets the rest in: every byte arrives.
    size_t got = 0;
    const bool all = pollUntil(
        [&] {
            // Each round empties the socket, which makes room for more. Only bytes equal to 'x'
            // count, so the total is reached only if none is lost or changed.
            for (uint8_t b : client.socket->readBytes()) got += b == 'x';
            return got == kTotal;
        },
        60000);
    writer.join();
    EXPECT_TRUE(all) << got << " of " << kTotal;
    // Read out, the buffer lets go of what the flood made it take.
    EXPECT_LE(client.socket->receiveBufferBytes(), rt::TcpSocket::KEPT_RECEIVE_BUFFER);
}

}  // namespace
