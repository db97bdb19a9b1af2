// The local test peer itself: it must refuse what a real server refuses, or
// the session tests would pass against a peer that accepts anything.

#include "peer/TestPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "peer/PeerFrames.h"
#include "peer/Wire.h"
#include "runtime/net/Network.h"
#include "runtime/net/TcpSocket.h"
#include "support/PeerPolling.h"

namespace {

using testpeer::PeerFrames;
using testpeer::Role;
using Bytes = std::vector<uint8_t>;

// Low byte first. The casts drop everything above 16 bits, which put32 relies on when it passes
// its value unshifted.
void put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
    // The low half goes first: 0x12345678 becomes 78 56 34 12.
    put16(b, v);
    put16(b, v >> 16);
}

// A client frame written by hand: length, id, body, counter, check value.
Bytes clientFrame(const testpeer::CheckConstants& check, uint16_t protocol, const Bytes& body,
                  uint32_t counter, std::optional<uint32_t> checkValue = std::nullopt) {
    Bytes out;
    // The length field counts itself: 2 bytes of length, 2 of id, 4 of counter and 4 of check
    // value make the 12. An empty body gives 12, a login body of 192 bytes gives 204.
    put16(out, static_cast<uint32_t>(body.size() + 12));
    put16(out, protocol);
    out.insert(out.end(), body.begin(), body.end());
    put32(out, counter);
    // Without a given check value the right one is computed from the protocol and the counter, so
    // a test passes one only to spoil it. The body plays no part in it.
    put32(out, checkValue.value_or(check.checkValue(protocol, counter)));
    return out;
}

// The name starts at byte 0 and the password at 64, both padded with zeros to the fixed 192 bytes.
// The copies are not bounded: a name over 64 bytes would be overwritten by the password, and a
// password over 128 would run past the buffer.
Bytes loginBody(const std::string& name, const std::string& pass) {
    Bytes body(192, 0);
    std::copy(name.begin(), name.end(), body.begin());
    std::copy(pass.begin(), pass.end(), body.begin() + 64);
    return body;
}

// The order of the members matters: the listeners write to the buffer and the flag and hang on the
// client, so they are declared after what they use and are destroyed before it.
class TestPeerTest : public ::testing::Test {
protected:
    testpeer::TestPeer peer;
    rt::TcpSocket client;
    Bytes received;
    // Appends, because a stream may hand over one reply in several pieces. Tests can therefore
    // compare everything the peer has sent since the start.
    rt::ScopedListener data = client.addEventListener(rt::TcpSocket::SOCKET_DATA, [this](rt::Event&) {
        auto bytes = client.readBytes();
        received.insert(received.end(), bytes.begin(), bytes.end());
    });
    bool closed = false;
    rt::ScopedListener close =
        client.addEventListener(rt::TcpSocket::CLOSE, [this](rt::Event&) { closed = true; });

    bool pump(const std::function<bool()>& done) { return testsupport::pollUntil(peer, done); }
    // Good for the first connection to a role only, as it waits for a count of exactly 1. Both
    // ends are waited for, since the client can be connected before the peer has accepted. A
    // failed ASSERT leaves this helper but not the calling test.
    void connectTo(Role role) {
        client.connect("127.0.0.1", peer.port(role));
        ASSERT_TRUE(pump([&] { return client.connected() && peer.connectionCount(role) == 1; }));
    }
    void send(const Bytes& bytes) {
        client.writeBytes(bytes);
        client.flush();
    }
    const testpeer::CheckConstants& check() { return peer.options().check; }
};

TEST_F(TestPeerTest, AnswersTheEntranceRequestWithTheGameServersAddress) {
    // Set before the request goes out, because the reply is built from the options.
    peer.options().serverLine = 3;
    connectTo(Role::Entrance);
    send(clientFrame(check(), PeerFrames::ENTRANCE, {}, 40));
    // The whole reply is 28 bytes: 4 of length and id, 4 for the line, 16 for the host and 4 for
    // the port.
    ASSERT_TRUE(pump([&] { return received.size() >= 28; }));
    EXPECT_EQ(received, PeerFrames::entranceReply(3, "127.0.0.1", peer.port(Role::Game)));
    ASSERT_EQ(peer.frames().size(), 1u);
    // A new peer has no earlier value to compare with, so it accepts 40 as the start of the count.
    EXPECT_EQ(peer.frames()[0].counter, 40u);
    EXPECT_TRUE(peer.faults().empty());
}

// Each fault is recorded on its frame, and the connection is dropped as a real server would.
TEST_F(TestPeerTest, RefusesFramesWithAWrongCounterOrCheckValue) {
    struct Case {
        const char* name;
        uint32_t secondCounter;
        bool spoilCheck;
        const char* fault;
    };
    // The good frame before these carries counter 10, so 11 is due. The third case has the right
    // counter, which leaves the check value as its only fault.
    for (const Case& c : {Case{"counter skips a value", 12, false, "counter 12, expected 11"},
                          Case{"counter repeats", 10, false, "counter 10, expected 11"},
                          Case{"wrong check value", 11, true, "check value"}}) {
        SCOPED_TRACE(c.name);
        // Each case needs its own peer, since a peer keeps its count and its faults, and those of
        // one case would disturb the next.
        testpeer::TestPeer local;
        rt::TcpSocket socket;
        socket.connect("127.0.0.1", local.port(Role::Entrance));
        // The fixture's pump polls the fixture's peer and would leave this one standing still. The
        // loop makes up to 5000 rounds with a sleep of 1 ms, then asks once more so that the
        // effect of the last round counts.
        auto pumpLocal = [&](const std::function<bool()>& done) {
            for (int i = 0; i < 5000 && !done(); ++i) {
                rt::Network::poll();
                local.poll();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return done();
        };
        ASSERT_TRUE(
            pumpLocal([&] { return socket.connected() && local.connectionCount(Role::Entrance) == 1; }));
        local.silence(Role::Entrance, PeerFrames::ENTRANCE);
        const auto& k = local.options().check;
        // Adding one to the right value is enough to make it wrong, even if the sum wraps around
        // to 0.
        auto second =
            clientFrame(k, PeerFrames::ENTRANCE, {}, c.secondCounter,
                        c.spoilCheck ? std::optional(k.checkValue(101, c.secondCounter) + 1) : std::nullopt);
        auto bytes = clientFrame(k, PeerFrames::ENTRANCE, {}, 10);
        // Both frames go out in one write, so the peer also has to split them correctly and judge
        // each one by itself.
        bytes.insert(bytes.end(), second.begin(), second.end());
        socket.writeBytes(bytes);
        socket.flush();
        // A refused frame is recorded as well, with its fault, so two frames are expected even
        // though only the first is good.
        ASSERT_TRUE(pumpLocal([&] { return local.frames().size() == 2; }));
        EXPECT_TRUE(local.frames()[0].fault.empty());
        EXPECT_NE(local.frames()[1].fault.find(c.fault), std::string::npos) << local.frames()[1].fault;
        ASSERT_EQ(local.faults().size(), 1u);
        EXPECT_FALSE(local.latest(Role::Entrance)->open());
    }
}

TEST_F(TestPeerTest, ALengthFieldBelowTheClientMinimumEndsTheConnection) {
    connectTo(Role::Game);
    // Length 8, id 0x03E9, which is 1001, and four more bytes. The smallest client frame has 12,
    // so this length leaves no room for both counter and check value.
    send({8, 0, 0xE9, 0x03, 0, 0, 0, 0});
    ASSERT_TRUE(pump([&] { return closed; }));
    ASSERT_EQ(peer.faults().size(), 1u);
    EXPECT_NE(peer.faults()[0].find("length field 8"), std::string::npos);
    // The stream cannot be split after such a length, so the fault belongs to the connection and
    // no frame is recorded.
    EXPECT_TRUE(peer.frames().empty());
}

TEST_F(TestPeerTest, ABodyThatDoesNotMatchItsLayoutIsAFault) {
    connectTo(Role::Game);
    // Counter and check value are right and the length fits the 100 bytes sent. Only the layout is
    // wrong, as a login body has 192.
    send(clientFrame(check(), PeerFrames::GAME_LOGIN, Bytes(100, 0), 0));
    ASSERT_TRUE(pump([&] { return peer.faults().size() == 1; }));
    EXPECT_NE(peer.frames()[0].fault.find("protocol 1001 body"), std::string::npos);
}

TEST_F(TestPeerTest, AWrongPasswordIsKickedWithCodeOneAndClosed) {
    connectTo(Role::Game);
    send(clientFrame(check(), PeerFrames::GAME_LOGIN, loginBody("player", "guess"), 0));
    ASSERT_TRUE(pump([&] { return closed; }));
    // Compares the whole stream, so a city list sent before or after the kick would fail the test.
    EXPECT_EQ(received, PeerFrames::kick(PeerFrames::LOGIN_KICK, PeerFrames::KICK_PASSWORD_ERROR));
    // A wrong password is a valid request with a refusal for an answer. Faults are kept for
    // clients that break the protocol.
    EXPECT_TRUE(peer.faults().empty());
}

TEST_F(TestPeerTest, TheRightAccountGetsItsCityListAndItsCityStream) {
    connectTo(Role::Game);
    const auto& account = peer.options().account;
    // The selection body has 12 bytes: two 16-bit values, the city id and a 32-bit zero.
    Bytes select;
    put16(select, 1);
    put16(select, 0);
    put32(select, account.cities[0].cityId);
    put32(select, 0);
    auto bytes =
        clientFrame(check(), PeerFrames::GAME_LOGIN, loginBody(account.userName, account.userPass), 0);
    // Takes counter 1, directly after the login's 0, and leaves in the same write. The peer must
    // finish the login before it handles the selection, without a pause between them.
    auto second = clientFrame(check(), PeerFrames::SELECT_CITY, select, 1);
    bytes.insert(bytes.end(), second.begin(), second.end());
    send(bytes);

    Bytes expected = PeerFrames::cityList(account);
    // The order is part of the check: full info, then the buildings in pages of two, then the end
    // mark. Three buildings give one page of two and one of one, so the standard account must keep
    // three in its first city for this to hold.
    for (auto part :
         {PeerFrames::cityFullInfo(account, account.cities[0]),
          PeerFrames::buildingPage({account.cities[0].buildings[0], account.cities[0].buildings[1]}),
          PeerFrames::buildingPage({account.cities[0].buildings[2]}), PeerFrames::buildingEnd()})
        expected.insert(expected.end(), part.begin(), part.end());
    ASSERT_TRUE(pump([&] { return received.size() >= expected.size(); }));
    // The wait accepts surplus bytes, but the comparison does not: anything extra that has arrived
    // by then fails here.
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(peer.faults().empty());
}

TEST_F(TestPeerTest, AScriptedHandlerReplacesTheDefaultOne) {
    // Has to be in place before the request arrives. The handler sends first and closes second,
    // and the kick must still reach the client.
    peer.setHandler(Role::Entrance, PeerFrames::ENTRANCE,
                    [](testpeer::PeerConnection& c, const testpeer::ReceivedFrame&) {
                        c.send(PeerFrames::kick(PeerFrames::KICK, 18));
                        c.close();
                    });
    connectTo(Role::Entrance);
    send(clientFrame(check(), PeerFrames::ENTRANCE, {}, 0));
    ASSERT_TRUE(pump([&] { return closed; }));
    // Equality shows that the default entrance reply was not sent in addition to the scripted one.
    EXPECT_EQ(received, PeerFrames::kick(PeerFrames::KICK, 18));
}

TEST_F(TestPeerTest, ARoleThatStoppedListeningRefusesConnectsUntilItListensAgain) {
    // Read while the role still listens, to be compared after the restart. Clients keep the
    // address they were given, so a new port would leave them knocking at the old one.
    const uint16_t port = peer.port(Role::Entrance);
    peer.stopListening(Role::Entrance);
    bool failed = false;
    // Declared after the flag it writes to, so the listener is gone before the flag is.
    rt::ScopedListener error =
        client.addEventListener(rt::TcpSocket::IO_ERROR, [&](rt::Event&) { failed = true; });
    client.connect("127.0.0.1", port);
    ASSERT_TRUE(pump([&] { return failed; }));
    peer.listen(Role::Entrance);
    EXPECT_EQ(peer.port(Role::Entrance), port);
    // Uses the same client socket that was refused. The helper waits for a count of 1, so the
    // refused attempt must not have been counted.
    connectTo(Role::Entrance);
}

}  // namespace

namespace {

// A peer of its own with a socket to its entrance, the entrance request unanswered.
struct LocalPeer {
    testpeer::TestPeer peer;
    bool pump(const std::function<bool()>& done) { return testsupport::pollUntil(peer, done); }
    // Compares with the count before the call, so unlike connectTo it also works for a second
    // connection. It uses EXPECT because a fatal assertion cannot return from a function with a
    // result, so a failed connect still hands back the socket.
    std::unique_ptr<rt::TcpSocket> connect() {
        auto socket = std::make_unique<rt::TcpSocket>();
        const size_t before = peer.connectionCount(Role::Entrance);
        socket->connect("127.0.0.1", peer.port(Role::Entrance));
        EXPECT_TRUE(
            pump([&] { return socket->connected() && peer.connectionCount(Role::Entrance) == before + 1; }));
        return socket;
    }
    // The counter is the caller's to choose, since the tests below check how it carries over from
    // one connection to the next.
    void send(rt::TcpSocket& socket, uint32_t counter) {
        socket.writeBytes(clientFrame(peer.options().check, PeerFrames::ENTRANCE, {}, counter));
        socket.flush();
    }
};

}  // namespace

TEST_F(TestPeerTest, AClosingServerReadsWhatTheClientStillSendsAndAnswersNothing) {
    LocalPeer local;
    auto first = local.connect();
    bool ended = false;
    // Only the end of the stream is listened for. Data has no listener here, so a reply would stay
    // in the socket and show up in bytesAvailable below.
    rt::ScopedListener end = first->addEventListener(rt::TcpSocket::CLOSE, [&](rt::Event&) { ended = true; });
    local.peer.latest(Role::Entrance)->close();
    // Written before the client has seen the end of the stream.
    local.send(*first, 7);
    // Both must happen: the client sees the end of the stream, and the peer still reads and
    // records the late frame.
    ASSERT_TRUE(local.pump([&] { return ended && local.peer.frames().size() == 1; }));
    EXPECT_EQ(local.peer.frames()[0].counter, 7u);
    EXPECT_EQ(first->bytesAvailable(), 0u) << "answered on a closing connection";
    EXPECT_TRUE(local.peer.faults().empty());
    // The peer may still count the connection as open while it finishes reading, so this is waited
    // for and not checked at once.
    ASSERT_TRUE(local.pump([&] { return !local.peer.latest(Role::Entrance)->open(); }));
    // Nothing was lost: the client's next frame, on a new connection, takes the next value.
    auto second = local.connect();
    // The count belongs to the peer and not to the connection: 7 was read on the first one, so
    // exactly 8 is due on the second.
    local.send(*second, 8);
    ASSERT_TRUE(local.pump([&] { return local.peer.frames().size() == 2; }));
    EXPECT_TRUE(local.peer.faults().empty()) << local.peer.faults().front();
}

TEST_F(TestPeerTest, AfterAnAbortiveDropTheCounterMayGoForwardButNeverBack) {
    struct Case {
        const char* name;
        uint32_t next;
        const char* fault;  // null: none
    };
    // The last value read is 10. After the drop 11 and anything above it pass, as with 15, while
    // 10 and 7 are refused, and the fault still names 11 as the expected value.
    for (const Case& c : {Case{"a forward gap", 15, nullptr}, Case{"one more", 11, nullptr},
                          Case{"a repeat", 10, "counter 10, expected 11"},
                          Case{"a lower counter", 7, "counter 7, expected 11"}}) {
        SCOPED_TRACE(c.name);
        LocalPeer local;
        local.peer.silence(Role::Entrance, PeerFrames::ENTRANCE);
        auto first = local.connect();
        local.send(*first, 10);
        // Frame 10 must have been read before the drop. Otherwise the peer would have no last
        // value, and the lower counters would pass as a fresh start.
        ASSERT_TRUE(local.pump([&] { return local.peer.frames().size() == 1; }));
        // Dropped at once: whatever the client wrote since is lost.
        local.peer.latest(Role::Entrance)->abort();
        auto second = local.connect();
        local.send(*second, c.next);
        ASSERT_TRUE(local.pump([&] { return local.peer.frames().size() == 2; }));
        if (c.fault) {
            ASSERT_EQ(local.peer.faults().size(), 1u);
            EXPECT_NE(local.peer.faults()[0].find(c.fault), std::string::npos) << local.peer.faults()[0];
            // The faulty cases end here, as the exact count afterwards can only be tested on a
            // connection that was accepted.
            continue;
        }
        EXPECT_TRUE(local.peer.faults().empty()) << local.peer.faults().front();
        // The gap is allowed once: from there the count is exact again.
        local.send(*second, c.next + 2);
        // Skips one value on purpose: after 15 the frame carries 17 where 16 is due, after 11 it
        // carries 13 where 12 is due.
        ASSERT_TRUE(local.pump([&] { return local.peer.frames().size() == 3; }));
        ASSERT_EQ(local.peer.faults().size(), 1u);
        // The expected value follows the counter accepted after the drop, so the peer has moved
        // its count on to it and no longer reckons from 10.
        EXPECT_NE(local.peer.faults()[0].find("expected " + std::to_string(c.next + 1)), std::string::npos);
    }
}
