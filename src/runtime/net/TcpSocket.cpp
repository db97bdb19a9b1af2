/*
 * Runs one TCP connection at a time over the asio context shared through Network, without
 * blocking. Each connect builds a fresh Impl that goes from Resolving through Connecting and
 * Connected to Ended and never back. Received bytes pass from a fixed read buffer into a growing
 * one that the reader drains. Outgoing bytes are queued, made into a block by a flush and written
 * one block after another. Closing cuts the Impl off from the socket object, so handlers that
 * still arrive find no owner and return.
 */
#include "runtime/net/TcpSocket.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <deque>
#include <stdexcept>

#include "runtime/codec/ByteArray.h"
#include "runtime/codec/DecodeError.h"
#include "runtime/net/NetTicker.h"
#include "runtime/net/Network.h"

namespace rt {

using asio::ip::tcp;

// One connection attempt and its life. Every asio handler holds the Impl
// alive and checks `owner` before touching the socket object, which a
// listener may have closed or destroyed.
class TcpSocket::Impl : public NetTicker, public std::enable_shared_from_this<Impl> {
public:
    enum class State { Resolving, Connecting, Connected, Ended };

    Impl(TcpSocket* owner, int64_t timeoutMs)
        : owner(owner), _timeoutMs(timeoutMs), _resolver(Network::io()), _socket(Network::io()) {}

    // Null once detached. An event's listener can bring that about, so it is looked at again after
    // a dispatch before anything else is done with it.
    TcpSocket* owner;

    // Kept apart from the constructor because weak_from_this and shared_from_this need a
    // shared_ptr that already owns the Impl. One deadline covers resolving and connecting
    // together.
    void start(const std::string& host, uint32_t port) {
        if (_timeoutMs > 0) {
            _deadline = Network::nowMs() + _timeoutMs;
            Network::addTicker(weak_from_this());
        }
        _resolver.async_resolve(
            host, std::to_string(port),
            [self = shared_from_this()](const asio::error_code& ec, tcp::resolver::results_type found) {
                self->onResolved(ec, found);
            });
    }

    // Cuts every tie to the socket object and ends the connection silently.
    void detach() {
        // Cleared before the cancelling below: the aborted handlers still run at a later poll and
        // must find no owner.
        owner = nullptr;
        shut();
        _in.clear();
        _inPos = 0;
    }

    bool connected() const { return _state == State::Connected; }
    size_t available() const { return _in.size() - _inPos; }
    size_t held() const { return _in.capacity(); }

    // The caller has checked that length is at most available(). Reading moves _inPos on instead
    // of erasing, so many small reads do not shift the rest each time.
    void take(uint8_t* out, size_t length) {
        std::copy_n(_in.begin() + static_cast<std::ptrdiff_t>(_inPos), length, out);
        _inPos += length;
        if (_inPos == _in.size()) {
            _in.clear();
            _inPos = 0;
            // A burst grew it up to twice the read-ahead limit: that memory is not kept for the connection's
            // life.
            if (_in.capacity() > TcpSocket::KEPT_RECEIVE_BUFFER) std::vector<uint8_t>().swap(_in);
        }
        // Reading stops at 4 MiB unread and resumes below 2 MiB, so it does not flip on and off at
        // one mark. onRead sets _paused after its dispatch, so a take inside the listener cannot
        // start a second read beside the one onRead starts itself.
        if (_paused && _state == State::Connected && available() < READ_AHEAD_LIMIT / 2) {
            _paused = false;
            readNext();
        }
    }

    void queue(const uint8_t* data, size_t length) { _out.insert(_out.end(), data, data + length); }

    void flush() {
        if (_out.empty()) return;
        _writes.push_back(std::move(_out));
        _out.clear();
        // A size of 1 means no write was in flight. Otherwise onWritten reaches this block in its
        // turn; two overlapping async_write calls could mix their bytes.
        if (_writes.size() == 1) writeNext();
    }

    bool tick(int64_t nowMs) override {
        // Returning false drops the ticker, as a connection that is made or ended has no time-out
        // left.
        if (!owner || (_state != State::Resolving && _state != State::Connecting)) return false;
        if (nowMs < _deadline) return true;
        fail("connect timed out after " + std::to_string(_timeoutMs) + " ms");
        return false;
    }

private:
    void onResolved(const asio::error_code& ec, const tcp::resolver::results_type& found) {
        // A time-out or a close may have come before this handler.
        if (!owner || _state != State::Resolving) return;
        if (ec) return fail("cannot resolve host: " + ec.message());
        _state = State::Connecting;
        asio::async_connect(_socket, found,
                            [self = shared_from_this()](const asio::error_code& ec, const tcp::endpoint&) {
                                self->onConnected(ec);
                            });
    }

    void onConnected(const asio::error_code& ec) {
        if (!owner || _state != State::Connecting) return;
        if (ec) return fail("cannot connect: " + ec.message());
        _state = State::Connected;
        asio::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
        // Started before the event, since the listener may close or destroy the socket and nothing
        // may touch it afterwards.
        readNext();
        owner->dispatchEventWith(TcpSocket::CONNECT);
    }

    void readNext() {
        _socket.async_read_some(
            asio::buffer(_buffer),
            [self = shared_from_this()](const asio::error_code& ec, size_t n) { self->onRead(ec, n); });
    }

    void onRead(const asio::error_code& ec, size_t n) {
        if (!owner || _state != State::Connected) return;
        // Handled before the error, so bytes that come along with one still reach the listener
        // ahead of the close event.
        if (n > 0) {
            compact();
            _in.insert(_in.end(), _buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(n));
            owner->dispatchEventWith(TcpSocket::SOCKET_DATA, false, n);
            // The listener may have closed or destroyed the socket.
            if (!owner || _state != State::Connected) return;
        }
        if (ec) return lost();
        if (available() >= READ_AHEAD_LIMIT) {
            _paused = true;  // `take` reads on once the reader has caught up
            return;
        }
        readNext();
    }

    // Drops the bytes already read once they outweigh the unread ones, so that
    // a frame that stays incomplete across many reads holds no more than
    // about twice its own size.
    void compact() {
        // With 100 bytes held and 60 read, the 40 unread ones move to the front; with 40 read,
        // nothing moves. An erase thus never shifts more bytes than it drops.
        if (_inPos == 0 || _inPos < _in.size() - _inPos) return;
        _in.erase(_in.begin(), _in.begin() + static_cast<std::ptrdiff_t>(_inPos));
        _inPos = 0;
    }

    void writeNext() {
        // asio does not copy the block: it must stay at the front, unchanged, until onWritten pops
        // it. Adding blocks behind it in a deque leaves it in place.
        asio::async_write(
            _socket, asio::buffer(_writes.front()),
            [self = shared_from_this()](const asio::error_code& ec, size_t) { self->onWritten(ec); });
    }

    void onWritten(const asio::error_code& ec) {
        if (!owner || _state != State::Connected) return;
        if (ec) return lost();
        _writes.pop_front();
        if (!_writes.empty()) writeNext();
    }

    // Leaves _in alone, which is what keeps unread bytes readable after a close event; detach
    // clears it separately.
    void shut() {
        _state = State::Ended;
        _resolver.cancel();
        asio::error_code ignored;
        _socket.close(ignored);
        _writes.clear();
        _out.clear();
    }

    void fail(const std::string& text) {
        // Ends the connection before telling of it, so the listener sees connected() false and can
        // connect again at once. The handler's or the ticker's shared pointer keeps this Impl
        // alive meanwhile.
        shut();
        owner->dispatchEventWith(TcpSocket::IO_ERROR, false, text);
    }

    // The peer closed or the connection broke: bytes already received stay readable.
    void lost() {
        shut();
        owner->dispatchEventWith(TcpSocket::CLOSE);
    }

    State _state = State::Resolving;
    int64_t _timeoutMs;
    // Meaningful with a time-out above 0; without one no ticker is registered to look at it.
    int64_t _deadline = 0;
    tcp::resolver _resolver;
    tcp::socket _socket;
    std::array<uint8_t, 16384> _buffer{};
    std::vector<uint8_t> _in;
    // Start of the unread part of _in, never beyond its size.
    size_t _inPos = 0;
    bool _paused = false;  // not reading: READ_AHEAD_LIMIT unread bytes are held
    std::vector<uint8_t> _out;
    // Flushed blocks in sending order; the front one is being written.
    std::deque<std::vector<uint8_t>> _writes;
};

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() {
    close();
}

void TcpSocket::connect(const std::string& host, uint32_t port) {
    // Checked before close(), so a bad port leaves the present connection as it was.
    if (port == 0 || port > 65535) throw std::invalid_argument("port out of range: " + std::to_string(port));
    close();
    _impl = std::make_shared<Impl>(this, _timeoutMs);
    _impl->start(host, port);
}

bool TcpSocket::connected() const {
    return _impl && _impl->connected();
}

void TcpSocket::setTimeout(int64_t ms) {
    if (ms < 0) throw std::invalid_argument("negative time-out");
    _timeoutMs = ms;
}

size_t TcpSocket::bytesAvailable() const {
    return _impl ? _impl->available() : 0;
}

size_t TcpSocket::receiveBufferBytes() const {
    return _impl ? _impl->held() : 0;
}

void TcpSocket::readBytes(uint8_t* out, size_t length) {
    if (length > bytesAvailable())
        throw DecodeError("socket has " + std::to_string(bytesAvailable()) + " bytes, " +
                          std::to_string(length) + " asked");
    // A length above 0 that passed the check means _impl exists; a read of 0 bytes is fine without
    // one.
    if (length > 0) _impl->take(out, length);
}

std::vector<uint8_t> TcpSocket::readBytes(size_t length) {
    std::vector<uint8_t> bytes(length == 0 ? bytesAvailable() : length);
    readBytes(bytes.data(), bytes.size());
    return bytes;
}

void TcpSocket::readBytes(ByteArray& dest, size_t offset, size_t length) {
    if (length == 0) length = bytesAvailable();
    if (length > bytesAvailable()) readBytes(nullptr, length);  // throws
    if (offset + length > dest.length()) dest.setLength(offset + length);
    if (length > 0) _impl->take(dest.data() + offset, length);
}

void TcpSocket::writeBytes(const ByteArray& src, size_t offset, size_t length) {
    // Comes first so that the subtractions below cannot wrap. For a source of 10 bytes, offset 4
    // with length 0 queues 6.
    if (offset > src.length()) throw std::out_of_range("TcpSocket::writeBytes: offset beyond the source");
    if (length == 0) length = src.length() - offset;
    if (length > src.length() - offset)
        throw std::out_of_range("TcpSocket::writeBytes: range beyond the source");
    writeBytes(src.data() + offset, length);
}

void TcpSocket::writeBytes(const uint8_t* data, size_t length) {
    if (!connected()) throw std::logic_error("socket is not connected");
    _impl->queue(data, length);
}

void TcpSocket::flush() {
    if (!connected()) throw std::logic_error("socket is not connected");
    _impl->flush();
}

void TcpSocket::close() {
    if (!_impl) return;
    // Needed before the reset, because pending handlers may hold the Impl longer than this pointer
    // does.
    _impl->detach();
    _impl.reset();
}

}  // namespace rt
