#include "engine/net/SocketCode.h"

#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/net/TcpSocket.h"

namespace engine {

namespace {

class TcpByteSource : public IByteSource {
public:
    explicit TcpByteSource(rt::TcpSocket& socket) : _socket(socket) {}
    bool isOpen() const override { return _socket.connected(); }
    size_t bytesAvailable() const override { return _socket.bytesAvailable(); }
    void readBytes(uint8_t* out, size_t length) override { _socket.readBytes(out, length); }

private:
    rt::TcpSocket& _socket;
};

}  // namespace

void SocketCode::decode() {
    auto self = weak_from_this().lock();
    auto socket = _socket;  // the callback may dispose the socket object that holds the connection
    if (!socket) return;
    TcpByteSource source(*socket);
    if (decodeFrom(source) != Result::ProtocolError || !socket->connected()) return;
    rt::traceErrorf("socket: frame length field {} is below {}; closing the connection", _refusedLength,
                    MIN_FRAME_LENGTH);
    socket->close();
    socket->dispatchEventWith(rt::TcpSocket::CLOSE);
}

SocketCode::Result SocketCode::decodeFrom(IByteSource& source) {
    while (!_failed && source.isOpen()) {
        if (_pendingLength == 0) {
            if (source.bytesAvailable() < MIN_FRAME_LENGTH) return Result::Waiting;
            uint8_t field[2];
            source.readBytes(field, sizeof field);
            uint32_t length = field[0] | (uint32_t{field[1]} << 8);
            if (length < MIN_FRAME_LENGTH) {
                _failed = true;
                _refusedLength = length;
                break;
            }
            _pendingLength = length - sizeof field;
        }
        if (source.bytesAvailable() < _pendingLength) return Result::Waiting;
        rt::ByteArray frame(std::vector<uint8_t>(_pendingLength), rt::Endian::Little);
        source.readBytes(frame.data(), _pendingLength);
        _pendingLength = 0;
        ++_framesDecoded;
        read(frame);
    }
    return _failed ? Result::ProtocolError : Result::Waiting;
}

void SocketCode::setDecodePackageFun(DecodePackageFun callback) {
    _decodePackageFun = callback ? std::make_shared<const DecodePackageFun>(std::move(callback)) : nullptr;
}

void SocketCode::read(rt::ByteArray& frame) {
    auto callback = _decodePackageFun;
    if (callback) (*callback)(frame);
}

}  // namespace engine
