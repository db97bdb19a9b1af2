#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class ByteArray;

// A TCP connection polled on the UI thread by `Network::poll()`, which is the
// only place its events are dispatched from:
// - "connect" once connected;
// - "socketData" when new bytes arrived (data: the count of new bytes, size_t);
// - "ioError" when the connection could not be made or timed out (data: text);
// - "close" when the peer closed or the connection broke; never for `close()`;
// - "securityError" is never sent here and exists for listeners that expect it.
// A listener may close, reconnect or destroy the socket inside any of its events.
class TcpSocket : public EventDispatcher {
public:
    static inline const std::string CONNECT = "connect";
    static inline const std::string SOCKET_DATA = "socketData";
    static inline const std::string IO_ERROR = "ioError";
    static inline const std::string CLOSE = "close";
    static inline const std::string SECURITY_ERROR = "securityError";
    static constexpr int64_t DEFAULT_TIMEOUT_MS = 20000;

    TcpSocket();
    ~TcpSocket() override;

    // Resolves the host without blocking and connects; an open or pending
    // connection is closed first. Unread bytes of it are dropped.
    void connect(const std::string& host, uint32_t port);
    bool connected() const;
    // The time allowed for a connect, in milliseconds of the network clock
    // (0: no limit). It applies to connects made after it is set.
    int64_t timeout() const { return _timeoutMs; }
    void setTimeout(int64_t ms);

    // Bytes received and not yet read; they stay readable after a "close".
    // Past READ_AHEAD_LIMIT unread bytes the connection is not read further
    // until the reader has taken them below half of it: a sender faster than
    // the reader is held back by the network, not by this process's memory.
    static constexpr size_t READ_AHEAD_LIMIT = size_t{4} << 20;
    // Once read out, a receive buffer that a burst made bigger than this gives its memory back.
    static constexpr size_t KEPT_RECEIVE_BUFFER = size_t{64} << 10;
    size_t bytesAvailable() const;
    // The memory the receive buffer holds: bytes already read are dropped as
    // it goes, so it stays within about twice the unread bytes and one read,
    // and within KEPT_RECEIVE_BUFFER once everything is read.
    size_t receiveBufferBytes() const;
    // Copies exactly `length` bytes out; throws rt::DecodeError when fewer are available.
    void readBytes(uint8_t* out, size_t length);
    // Takes `length` bytes, or all available when `length` is 0.
    std::vector<uint8_t> readBytes(size_t length = 0);
    // Copies `length` bytes (all available when 0) into `dest` from `offset` on,
    // growing it as needed; its position is left as it was.
    void readBytes(ByteArray& dest, size_t offset = 0, size_t length = 0);

    // Queues bytes for sending; `flush` sends what is queued, in order.
    // Writing while not connected is a misuse and throws std::logic_error.
    void writeBytes(const uint8_t* data, size_t length);
    void writeBytes(const std::vector<uint8_t>& data) { writeBytes(data.data(), data.size()); }
    // Queues `length` bytes of `src` from `offset` on (to its end when `length` is 0).
    void writeBytes(const ByteArray& src, size_t offset = 0, size_t length = 0);
    void flush();

    // Closes the connection at once; no event follows, and unread bytes are dropped.
    void close();

    class Impl;

private:
    std::shared_ptr<Impl> _impl;
    int64_t _timeoutMs = DEFAULT_TIMEOUT_MS;
};

}  // namespace rt
