#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/ICode.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TcpSocket;
}

namespace engine {

// Owns one TCP connection and forwards its five events to overridable hooks;
// the data hook runs the frame codec. The game protocol is little-endian: the
// codec hands over little-endian frame buffers and the request writers write
// little-endian buffers to `socket()`.
//
// One object serves one connection. `dispose` (also run by the destructor)
// unsubscribes the events, drops the codec and closes the connection. Called
// from a frame callback (the entrance reply drops its socket), it leaves the
// close to the codec, which first hands over every complete frame the
// connection already holds; from inside another hook, the close waits until
// that hook is over.
//
// A silence limit, when set, makes a stalled or out-of-step stream visible: a
// connection on which no complete frame has arrived for that long since its
// connect or its last frame is taken as lost. It is closed with an error
// line and its close event follows, so the close hook runs as for a close by
// the peer.
class BaseSocket {
public:
    BaseSocket();
    virtual ~BaseSocket();
    BaseSocket(const BaseSocket&) = delete;
    BaseSocket& operator=(const BaseSocket&) = delete;

    const std::shared_ptr<ICode>& code() const { return _code; }
    // Stores the codec and hands it the connection.
    void setCode(std::shared_ptr<ICode> code);
    // The connection; null after `dispose`.
    const std::shared_ptr<rt::TcpSocket>& socket() const { return _socket; }
    const std::string& host() const { return _host; }
    uint32_t port() const { return _port; }

    // Remembers the address and opens the connection. Throws std::logic_error after `dispose`.
    void connect(const std::string& host, uint32_t port);
    virtual void dispose();

    // Milliseconds of the network clock without a complete frame before the
    // connection counts as lost (0, the default: no limit). Applies from the
    // next connect on.
    int64_t silenceLimit() const { return _silenceLimitMs; }
    void setSilenceLimit(int64_t ms);

protected:
    virtual void onConnect(rt::Event&) {}
    // Runs the codec over what has arrived.
    virtual void socketData(rt::Event&);
    virtual void ioError(rt::Event&) {}
    virtual void onClose(rt::Event&) {}
    virtual void securityError(rt::Event&) {}

private:
    // Outlives the object for the hook that disposes or destroys it.
    struct Life {
        int hooksRunning = 0;
        std::shared_ptr<rt::TcpSocket> closeWhenDone;
    };
    class SilenceWatch;
    void listen(const std::string& type, void (BaseSocket::*hook)(rt::Event&));
    void watchSilence();
    void silenceExceeded(int64_t silentMs);

    std::shared_ptr<rt::TcpSocket> _socket;
    std::shared_ptr<ICode> _code;
    std::string _host;
    uint32_t _port = 0;
    int64_t _silenceLimitMs = 0;
    std::shared_ptr<SilenceWatch> _silenceWatch;
    std::vector<rt::ScopedListener> _listeners;
    std::shared_ptr<Life> _life = std::make_shared<Life>();
};

}  // namespace engine
