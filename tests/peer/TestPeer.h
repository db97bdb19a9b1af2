#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "peer/PeerConnection.h"
#include "peer/PeerGateway.h"
#include "peer/PeerOptions.h"
#include "peer/PeerPackages.h"

namespace testpeer {

// One client frame as the peer received it.
struct ReceivedFrame {
    Role role = Role::Game;
    uint32_t connection = 0;     // serial of the connection it came on
    std::vector<uint8_t> bytes;  // the whole frame, length field included
    uint16_t protocol = 0;
    uint32_t counter = 0;
    uint32_t check = 0;
    // Empty when the frame passed every check of the peer.
    std::string fault;

    // The bytes between the protocol id and the counter.
    std::span<const uint8_t> body() const { return std::span(bytes).subspan(4, bytes.size() - 12); }
};

// Plays the HTTP remoting gateway (`gateway()`), the entrance server and the
// game server on 127.0.0.1 as real servers would. The gateway's defaults lead
// down the list road to the peer's own entrance server: the account check
// answers 0, the server list holds the one record `serverRecord()`, the login
// gives the peer's game account, the server state is that record, open, and
// there is no announcement; the version query names the build's own version
// and the numbers of the package it carries, with the peer's package server
// as the package address. The game servers: it checks the length, counter and check value of every client
// frame, records every frame, and answers by a table of handlers keyed by protocol id. The defaults answer
// 101 with the game server's address, 1001 with the city list (or a password kick), 1002 with the city stream
// ending in the 5081 result 15, and 5001 action 1 with the server time. Tests replace handlers, silence them
// and send frames, kicks, raw bytes or closes of their own.
//
// Nothing runs on a thread of its own: `poll` runs whatever is ready (tests
// call it from their own poll loop); the program calls `run`.
class TestPeer {
public:
    using Handler = std::function<void(PeerConnection&, const ReceivedFrame&)>;

    explicit TestPeer(PeerOptions options = PeerOptions::standard());
    ~TestPeer();
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    PeerOptions& options() { return _options; }
    uint16_t port(Role role) const;

    PeerGateway& gateway() { return *_gateway; }
    // The package server the version answer points to.
    PeerPackages& packages() { return *_packages; }
    // The version answer of `options().versions`, as the gateway sends it (JSON text).
    std::string versionAnswer() const;
    // The record of the peer's own server (id "1", group "1", suggested,
    // displayed, open) with its entrance address.
    rt::Value serverRecord() const;
    // The built-in gateway handlers, put back.
    void installGatewayDefaults();

    // Runs the ready handlers without blocking; returns how many ran.
    size_t poll();
    // Serves until `stop` (or a signal the caller installs) ends it.
    void run();
    void stop();
    // The I/O context the peer runs on (the program adds its signal handling).
    asio::io_context& io() { return _io; }

    // A role that does not listen refuses connects; listening again takes the same port.
    void stopListening(Role role);
    void listen(Role role);

    // The handler for a protocol id; a frame without one is recorded and not answered.
    void setHandler(Role role, uint16_t protocol, Handler handler);
    // Records the frames of that id and answers nothing.
    void silence(Role role, uint16_t protocol) { setHandler(role, protocol, nullptr); }
    // The built-in handler (for a test that wraps it).
    Handler defaultHandler(Role role, uint16_t protocol);
    // The handler installed now, or null (for answers that add to it).
    Handler handler(Role role, uint16_t protocol) const;

    size_t connectionCount(Role role) const;
    std::shared_ptr<PeerConnection> connection(Role role, size_t index) const;
    // The connection accepted last, or null.
    std::shared_ptr<PeerConnection> latest(Role role) const;
    // Sends to the latest connection of the role; false when there is none open.
    bool sendTo(Role role, std::vector<uint8_t> bytes);

    // Every frame in arrival order; those of one role and id.
    const std::vector<ReceivedFrame>& frames() const { return _frames; }
    std::vector<ReceivedFrame> frames(Role role, uint16_t protocol) const;
    size_t frameCount(Role role, uint16_t protocol) const { return frames(role, protocol).size(); }
    // Every fault found, as text: bad lengths, counters, check values, bodies.
    const std::vector<std::string>& faults() const { return _faults; }
    void clearRecords();
    // A new client process counts its frames anew: the next frame starts the count.
    void newClient() {
        _expectedCounter.reset();
        _dropped = false;
    }

    // From now on the server clock runs on with the machine's, `options().clockRate` times as fast:
    // `options().serverTimeMs` moves on before every poll and every frame handled, and on `tickClock`.
    // Off by default, so that tests keep a fixed clock.
    void runClock();
    void tickClock();

private:
    struct Server {
        explicit Server(Role r) : role(r) {}
        Role role;
        uint16_t port = 0;
        std::unique_ptr<asio::ip::tcp::acceptor> acceptor;
        std::vector<std::shared_ptr<PeerConnection>> connections;
    };

    Server& server(Role role) { return role == Role::Entrance ? _entrance : _game; }
    const Server& server(Role role) const { return role == Role::Entrance ? _entrance : _game; }
    void accept(Server& server);
    void onFrame(PeerConnection& connection, std::vector<uint8_t> bytes);
    void fault(PeerConnection& connection, const std::string& text, ReceivedFrame* frame = nullptr);
    void log(const std::string& line) const;
    void installDefaults();

    // The default handlers.
    void answerEntrance(PeerConnection& connection, const ReceivedFrame& frame);
    void answerGameLogin(PeerConnection& connection, const ReceivedFrame& frame);
    void answerSelectCity(PeerConnection& connection, const ReceivedFrame& frame);
    void answerSystem(PeerConnection& connection, const ReceivedFrame& frame);
    void streamCity(PeerConnection& connection, const PeerCity& city);

    PeerOptions _options;
    asio::io_context _io;
    Server _entrance{Role::Entrance};
    Server _game{Role::Game};
    std::unique_ptr<PeerGateway> _gateway;
    std::unique_ptr<PeerPackages> _packages;
    std::map<std::pair<Role, uint16_t>, Handler> _handlers;
    std::vector<ReceivedFrame> _frames;
    std::vector<std::string> _faults;
    std::optional<uint32_t> _expectedCounter;
    // A connection ended abortively since the last frame: frames the client had
    // written on it may be lost, so the next counter may lie ahead (never behind).
    bool _dropped = false;
    // Where the running clock started: the machine's time and the server time then.
    std::optional<std::pair<std::chrono::steady_clock::time_point, uint64_t>> _clockOrigin;
};

}  // namespace testpeer
