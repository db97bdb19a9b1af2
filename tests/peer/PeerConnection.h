#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <asio/ip/tcp.hpp>

namespace testpeer {

// Which of the two servers the peer plays on a connection.
enum class Role { Entrance, Game };

const char* roleName(Role role);

// One accepted client connection. It cuts the byte stream into client frames
// (u16 length counting itself, at least the 12 bytes of header and trailer)
// and hands each to the peer; writes go out in the order they were queued.
// All of it runs inside the peer's poll.
class PeerConnection : public std::enable_shared_from_this<PeerConnection> {
public:
    // The smallest client frame: length, protocol id, counter and check value.
    static constexpr size_t MIN_CLIENT_FRAME = 12;

    using FrameSink = std::function<void(PeerConnection&, std::vector<uint8_t> frame)>;
    using FaultSink = std::function<void(PeerConnection&, const std::string& fault)>;
    // An abortive end, after which what the client had written may be lost.
    using DropSink = std::function<void(PeerConnection&)>;

    PeerConnection(asio::ip::tcp::socket socket, Role role, uint32_t serial, FrameSink onFrame,
                   FaultSink onFault, DropSink onDrop = nullptr);

    void start();

    Role role() const { return _role; }
    // Accept order over the peer's life, counted per role from 0.
    uint32_t serial() const { return _serial; }

    // Queues bytes as they are (a whole frame, part of one, or garbage).
    void send(std::vector<uint8_t> bytes);
    // Closes as a server does: once the queued bytes are written it shuts its
    // sending side and reads on, handing over the frames that still arrive,
    // until the client closes too. Nothing sent is lost either way.
    void close();
    // Closes at once; queued bytes are dropped, and what the client had
    // written and the peer had not read yet is lost.
    void abort();

    bool open() const { return !_closed; }
    // Closing: frames that arrive now are recorded and not answered.
    bool closing() const { return _closing; }
    // The client closed its side (or the connection broke).
    bool clientClosed() const { return _clientClosed; }
    // Set by the default login handler once the account was accepted.
    bool loggedIn = false;

private:
    void readSome();
    void split();
    void writeNext();
    // The client's end of a graceful close: the socket goes.
    void finish();

    asio::ip::tcp::socket _socket;
    Role _role;
    uint32_t _serial;
    FrameSink _onFrame;
    FaultSink _onFault;
    DropSink _onDrop;
    std::array<uint8_t, 4096> _readBuffer{};
    std::vector<uint8_t> _pending;
    std::deque<std::vector<uint8_t>> _writes;
    bool _writing = false;
    bool _closing = false;
    bool _sendingShut = false;
    bool _closed = false;
    bool _clientClosed = false;
};

}  // namespace testpeer
