#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// Small servers on 127.0.0.1 for tests. Each runs its own threads with
// blocking sockets, so the code under test (polled on the test's thread) talks
// to a real peer. Handlers run on a server thread.

// One accepted connection of a LoopbackTcpServer. Thread-safe.
class LoopbackConnection {
public:
    explicit LoopbackConnection(int fd) : _fd(fd) {}
    ~LoopbackConnection();
    LoopbackConnection(const LoopbackConnection&) = delete;
    LoopbackConnection& operator=(const LoopbackConnection&) = delete;

    // Sends all of the bytes; false when the connection is gone.
    bool send(std::string_view bytes);
    bool send(const std::vector<uint8_t>& bytes) {
        return send(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    // Closes both directions; the client sees the end of the stream.
    void close();

    // Everything received so far, and whether the client has closed its side.
    std::vector<uint8_t> received() const;
    size_t receivedCount() const;
    bool clientClosed() const { return _clientClosed; }

private:
    friend class LoopbackTcpServer;
    void serve(const std::function<void(LoopbackConnection&, std::string_view)>& onData);

    int _fd;
    mutable std::mutex _mutex;
    std::vector<uint8_t> _received;
    bool _closed = false;
    std::atomic<bool> _clientClosed{false};
};

// Accepts any number of connections on an ephemeral port of 127.0.0.1.
class LoopbackTcpServer {
public:
    using AcceptHandler = std::function<void(LoopbackConnection&)>;
    using DataHandler = std::function<void(LoopbackConnection&, std::string_view chunk)>;

    // Handlers are fixed before the first client can connect.
    explicit LoopbackTcpServer(AcceptHandler onAccept = nullptr, DataHandler onData = nullptr);
    ~LoopbackTcpServer();
    LoopbackTcpServer(const LoopbackTcpServer&) = delete;
    LoopbackTcpServer& operator=(const LoopbackTcpServer&) = delete;

    uint16_t port() const { return _port; }
    size_t connectionCount() const;
    // The connection accepted n-th (from 0), or null when not (yet) accepted.
    std::shared_ptr<LoopbackConnection> connection(size_t index) const;

    // Stops accepting and closes every connection (the destructor does it too).
    void stop();

private:
    void acceptLoop();

    AcceptHandler _onAccept;
    DataHandler _onData;
    int _listenFd = -1;
    uint16_t _port = 0;
    std::atomic<bool> _stopping{false};
    std::thread _acceptThread;
    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<LoopbackConnection>> _connections;
    std::vector<std::thread> _threads;
};

// A port on 127.0.0.1 that nothing listens on: connects to it are refused.
uint16_t closedLoopbackPort();

// A listener whose accept queue is full and never drained: a new connect to it
// neither succeeds nor fails, as with a peer that does not answer.
class StalledListener {
public:
    StalledListener();
    ~StalledListener();
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;
    uint16_t port() const { return _port; }

private:
    int _listenFd = -1;
    std::vector<int> _fillers;
    uint16_t _port = 0;
};

struct LoopbackHttpRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::string path;    // without the query
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The first header of that name, compared without case; empty when absent.
    std::string header(std::string_view name) const;
};

struct LoopbackHttpResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Fault injection: send the head (with the full Content-Length) and only
    // this many body bytes, then close.
    size_t cutAfter = std::string::npos;
    // Fault injection: never answer; the connection stays open until the server stops.
    bool hold = false;
};

// An HTTP/1.1 server answering one request per connection ("Connection: close").
class LoopbackHttpServer {
public:
    using Handler = std::function<void(const LoopbackHttpRequest&, LoopbackHttpResponse&)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    // Routes by exact path, any method; unknown paths get 404.
    void handle(const std::string& path, Handler handler);
    uint16_t port() const { return _tcp->port(); }
    std::string url(const std::string& path) const;
    // The requests received so far, in arrival order.
    std::vector<LoopbackHttpRequest> requests() const;

private:
    void onData(LoopbackConnection& connection, std::string_view chunk);
    void answer(LoopbackConnection& connection, const LoopbackHttpRequest& request);

    mutable std::mutex _mutex;
    std::map<std::string, Handler> _handlers;
    std::map<LoopbackConnection*, std::string> _pending;  // bytes of unfinished requests
    std::vector<LoopbackHttpRequest> _requests;
    std::unique_ptr<LoopbackTcpServer> _tcp;
};

// Polls the network (`rt::Network::poll`) until `done` holds or about
// `limitMs` of real time have passed; returns whether `done` held.
bool pollUntil(const std::function<bool()>& done, int limitMs = 5000);

}  // namespace testsupport
