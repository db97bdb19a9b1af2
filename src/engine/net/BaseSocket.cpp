#include "engine/net/BaseSocket.h"

#include <stdexcept>

#include "runtime/net/TcpSocket.h"

namespace engine {

BaseSocket::BaseSocket() : _socket(std::make_shared<rt::TcpSocket>()) {
    listen(rt::TcpSocket::CONNECT, &BaseSocket::onConnect);
    listen(rt::TcpSocket::SOCKET_DATA, &BaseSocket::socketData);
    listen(rt::TcpSocket::IO_ERROR, &BaseSocket::ioError);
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

void BaseSocket::socketData(rt::Event&) {
    auto code = _code;  // a frame callback may dispose this object
    if (code) code->decode();
}

void BaseSocket::dispose() {
    _listeners.clear();
    _code.reset();
    if (!_socket) return;
    if (_life->hooksRunning > 0)
        _life->closeWhenDone = std::move(_socket);
    else
        _socket->close();
    _socket.reset();
}

}  // namespace engine
