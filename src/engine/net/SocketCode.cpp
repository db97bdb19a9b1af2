#include "engine/net/SocketCode.h"

#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/net/NetTicker.h"
#include "runtime/net/Network.h"
#include "runtime/net/TcpSocket.h"

namespace engine {

namespace {

// `ended`: the connection has closed and what it still holds is read out.
class TcpByteSource : public IByteSource {
public:
    explicit TcpByteSource(rt::TcpSocket& socket, bool ended = false) : _socket(socket), _ended(ended) {}
    bool isOpen() const override { return _ended || _socket.connected(); }
    size_t bytesAvailable() const override { return _socket.bytesAvailable(); }
    void readBytes(uint8_t* out, size_t length) override { _socket.readBytes(out, length); }

private:
    rt::TcpSocket& _socket;
    bool _ended;
};

}  // namespace

// Decodes again at the polls after one whose budget left frames waiting.
class SocketCode::Resume : public rt::NetTicker {
public:
    explicit Resume(std::weak_ptr<SocketCode> code) : _code(std::move(code)) {}
    bool tick(int64_t) override {
        auto code = _code.lock();
        if (!code) return false;
        if (code->_deferred && code->_socket) code->decode();
        if (code->_deferred) return true;
        code->_resume.reset();  // the poll that ticks this holds it to the end of the tick
        return false;
    }

private:
    std::weak_ptr<SocketCode> _code;
};

void SocketCode::drain() {
    auto self = weak_from_this().lock();
    auto socket = _socket;
    if (!socket) return;
    TcpByteSource source(*socket, true);
    split(source, false);
    _deferred = false;
    if (_released && _reading == 0) closeReleased();
}

void SocketCode::decode() {
    auto self = weak_from_this().lock();
    auto socket = _socket;  // the callback may dispose the socket object that holds the connection
    if (!socket) return;
    TcpByteSource source(*socket);
    const Result result = split(source, true);
    if (_released && _reading == 0) return closeReleased();
    if (_deferred) resumeNextPoll();
    if (result != Result::ProtocolError || !socket->connected()) return;
    rt::traceErrorf("socket: frame length field {} is below {}; closing the connection", _refusedLength,
                    MIN_FRAME_LENGTH);
    socket->close();
    socket->dispatchEventWith(rt::TcpSocket::CLOSE);
}

inline void SocketCode::read(rt::ByteArray& frame) {
    // The callback may replace itself while it runs, so it runs from a copy
    // held here; that copy is taken again only when the callback changed.
    if (_reading == 1 && _heldCallback && _heldCallback == _decodePackageFun) [[likely]] {
        (*_heldCallback)(frame);
        if (_heldCallback != _decodePackageFun) [[unlikely]]
            letGoOfHeldCallback();
        return;
    }
    readAside(frame);
}

// The pending body into `frame` (from `in` past `field` bytes of length
// field, or else read from the source), then to `read`.
inline void SocketCode::handOver(IByteSource& source, bool inPlace, std::span<const uint8_t> in, size_t field,
                                 rt::ByteArray& frame) {
    frame.setEndian(rt::Endian::Little);
    if (inPlace) {
        frame.assign(in.subspan(field, _pendingLength));
        source.skip(field + _pendingLength);  // before the callback, which may read the source again
    } else {
        frame.setLength(_pendingLength);
        frame.setPosition(0);
        source.readBytes(frame.data(), _pendingLength);
    }
    _pendingLength = 0;
    ++_framesDecoded;
    struct Reading {
        int& depth;
        explicit Reading(int& d) : depth(++d) {}
        ~Reading() { --depth; }
    } reading(_reading);
    read(frame);
}

bool SocketCode::release() {
    if (_reading == 0) return false;
    _released = true;
    return true;
}

void SocketCode::closeReleased() {
    _deferred = false;
    if (auto socket = std::move(_socket)) socket->close();
}

void SocketCode::resumeNextPoll() {
    if (_resume) return;
    _resume = std::make_shared<Resume>(weak_from_this());
    rt::Network::addTicker(_resume);
}

bool SocketCode::budgetSpent() {
    const auto now = std::chrono::steady_clock::now();
    if (const uint64_t poll = rt::Network::polls(); poll != _budgetPoll) {
        _budgetPoll = poll;
        _budgetEnd = now + _frameBudget;
        return false;
    }
    return now >= _budgetEnd;
}

SocketCode::Result SocketCode::decodeFrom(IByteSource& source) {
    return split(source, false);
}

SocketCode::Result SocketCode::split(IByteSource& source, bool budgeted) {
    // Frames split from inside a callback are that frame's business, never deferred.
    budgeted = budgeted && _reading == 0;
    if (budgeted) _deferred = false;
    while (!_failed && source.isOpen()) {
        // Bytes held in one piece are read in place and skipped once taken;
        // the others are read out.
        const std::span<const uint8_t> in = source.held();
        const bool inPlace = !in.empty();
        size_t available = inPlace ? in.size() : source.bytesAvailable();
        size_t field = 0;  // length-field bytes read in place, not skipped yet
        if (_pendingLength == 0) {
            if (available < MIN_FRAME_LENGTH) return Result::Waiting;
            uint8_t bytes[2];
            if (inPlace) {
                bytes[0] = in[0];
                bytes[1] = in[1];
                field = sizeof bytes;
            } else {
                source.readBytes(bytes, sizeof bytes);
            }
            available -= sizeof bytes;
            const uint32_t length = bytes[0] | (uint32_t{bytes[1]} << 8);
            if (length < MIN_FRAME_LENGTH) {
                if (field) source.skip(field);  // the field is consumed all the same
                _failed = true;
                _refusedLength = length;
                break;
            }
            _pendingLength = length - uint32_t(sizeof bytes);
            if (available < _pendingLength) {
                if (field) source.skip(field);  // the body waits with the field consumed
                return Result::Waiting;
            }
        } else if (available < _pendingLength) {
            return Result::Waiting;
        }
        // A released codec has no later poll: what the connection holds goes now.
        if (budgeted && !_released && budgetSpent()) {
            if (field) source.skip(field);  // the body waits with the field consumed
            _deferred = true;
            return Result::Waiting;
        }
        // One buffer serves every frame, but for a frame split from inside a
        // callback (which decodes again): that one gets a buffer of its own.
        if (_reading == 0) {
            handOver(source, inPlace, in, field, _frame);
        } else {
            rt::ByteArray nested;
            handOver(source, inPlace, in, field, nested);
        }
    }
    return _failed ? Result::ProtocolError : Result::Waiting;
}

void SocketCode::setDecodePackageFun(DecodePackageFun callback) {
    _decodePackageFun = callback ? std::make_shared<const DecodePackageFun>(std::move(callback)) : nullptr;
    if (_reading == 0) _heldCallback.reset();
}

void SocketCode::readAside(rt::ByteArray& frame) {
    if (_reading > 1) {
        // A frame split from inside a callback holds the callback it runs.
        auto callback = _decodePackageFun;
        if (callback) (*callback)(frame);
        return;
    }
    _heldCallback = _decodePackageFun;
    if (_heldCallback) (*_heldCallback)(frame);
    if (_heldCallback != _decodePackageFun) letGoOfHeldCallback();
}

void SocketCode::letGoOfHeldCallback() {
    _heldCallback.reset();
}

}  // namespace engine
