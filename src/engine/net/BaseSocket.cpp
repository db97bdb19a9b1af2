#include "engine/net/BaseSocket.h"

#include <stdexcept>

#include "runtime/app/Log.h"
#include "runtime/net/NetTicker.h"
#include "runtime/net/Network.h"
#include "runtime/net/TcpSocket.h"

namespace engine {

// Looked at after every network poll, once the data that arrived in it has
// been split into frames.
class BaseSocket::SilenceWatch : public rt::NetTicker {
public:
    SilenceWatch(BaseSocket* owner, int64_t limitMs)
        : _owner(owner), _limitMs(limitMs), _lastFrameAt(rt::Network::nowMs()), _frames(frames()) {}

    void release() { _owner = nullptr; }

    bool tick(int64_t nowMs) override {
        if (!_owner || !_owner->_socket || !_owner->_socket->connected()) return false;
        if (const uint64_t seen = frames(); seen != _frames) {
            _frames = seen;
            _lastFrameAt = nowMs;
            return true;
        }
        if (nowMs - _lastFrameAt < _limitMs) return true;
        _owner->silenceExceeded(nowMs - _lastFrameAt);  // may destroy the owner
        return false;
    }

private:
    uint64_t frames() const { return _owner && _owner->_code ? _owner->_code->framesDecoded() : 0; }

    BaseSocket* _owner;
    int64_t _limitMs;
    int64_t _lastFrameAt;
    uint64_t _frames;
};

BaseSocket::BaseSocket() : _socket(std::make_shared<rt::TcpSocket>()) {
    // Ahead of the hooks, so that the connect hook's own requests are already watched.
    _listeners.emplace_back(
        _socket->addEventListener(rt::TcpSocket::CONNECT, [this](rt::Event&) { watchSilence(); }));
    listen(rt::TcpSocket::CONNECT, &BaseSocket::onConnect);
    listen(rt::TcpSocket::SOCKET_DATA, &BaseSocket::socketData);
    listen(rt::TcpSocket::IO_ERROR, &BaseSocket::ioError);
    // What the connection still holds goes before its close is told.
    _listeners.emplace_back(_socket->addEventListener(rt::TcpSocket::CLOSE, [this](rt::Event&) {
        if (auto code = _code) code->drain();
    }));
    listen(rt::TcpSocket::CLOSE, &BaseSocket::onClose);
    listen(rt::TcpSocket::SECURITY_ERROR, &BaseSocket::securityError);
}

BaseSocket::~BaseSocket() {
    BaseSocket::dispose();
}

void BaseSocket::listen(const std::string& type, void (BaseSocket::*hook)(rt::Event&)) {
    _listeners.emplace_back(_socket->addEventListener(type, [this, hook, life = _life](rt::Event& event) {
        ++life->hooksRunning;
        (this->*hook)(event);  // may dispose or destroy this object: only `life` is used after it
        if (--life->hooksRunning == 0 && life->closeWhenDone) {
            auto socket = std::move(life->closeWhenDone);
            socket->close();
        }
    }));
}

void BaseSocket::setCode(std::shared_ptr<ICode> code) {
    _code = std::move(code);
    if (_code) _code->setSocket(_socket);
}

void BaseSocket::connect(const std::string& host, uint32_t port) {
    if (!_socket) throw std::logic_error("BaseSocket: connect after dispose");
    _host = host;
    _port = port;
    _socket->connect(host, port);
}

void BaseSocket::setSilenceLimit(int64_t ms) {
    if (ms < 0) throw std::invalid_argument("BaseSocket: negative silence limit");
    _silenceLimitMs = ms;
}

void BaseSocket::watchSilence() {
    if (_silenceWatch) _silenceWatch->release();
    _silenceWatch.reset();
    if (_silenceLimitMs == 0) return;
    _silenceWatch = std::make_shared<SilenceWatch>(this, _silenceLimitMs);
    rt::Network::addTicker(_silenceWatch);
}

void BaseSocket::silenceExceeded(int64_t silentMs) {
    auto socket = _socket;  // the close hook may dispose or destroy this object
    rt::traceErrorf("socket {}:{}: no complete frame for {} ms; the connection is taken as lost", _host,
                    _port, silentMs);
    socket->close();
    socket->dispatchEventWith(rt::TcpSocket::CLOSE);
}

void BaseSocket::socketData(rt::Event&) {
    auto code = _code;  // a frame callback may dispose this object
    if (code) code->decode();
}

void BaseSocket::dispose() {
    if (_silenceWatch) _silenceWatch->release();
    _silenceWatch.reset();
    _listeners.clear();
    const std::shared_ptr<ICode> code = std::move(_code);
    if (!_socket) return;
    // Disposed from a frame's callback, the codec hands over the frames after it and then closes.
    if (code && code->release()) {
        _socket.reset();
        return;
    }
    if (_life->hooksRunning > 0)
        _life->closeWhenDone = std::move(_socket);
    else
        _socket->close();
    _socket.reset();
}

}  // namespace engine
