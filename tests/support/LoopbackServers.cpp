#include "support/LoopbackServers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "runtime/net/Network.h"

namespace testsupport {

namespace {

// A TCP socket bound to an ephemeral port of 127.0.0.1.
int bindLoopback(uint16_t& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free port; getsockname then writes the chosen one back into
    // `address`.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot bind to 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return fd;
}

int connectLoopback(uint16_t port, bool blocking) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    // A non-blocking connect normally returns an error while its handshake is still pending, so
    // only the blocking form treats a non-zero result as a failure.
    if (rc != 0 && blocking) {
        ::close(fd);
        throw std::runtime_error("cannot connect to the stalled listener");
    }
    return fd;
}

bool sameText(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values, which a plain char can hold, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The result is a view into the caller's text and lives no longer than that text.
std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 206:
            return "Partial Content";
        case 404:
            return "Not Found";
        case 416:
            return "Range Not Satisfiable";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

// --- LoopbackConnection

LoopbackConnection::~LoopbackConnection() {
    // The descriptor is released here and not in close(), so its number cannot be reused while the
    // serving thread may still be in recv on it.
    if (_fd >= 0) ::close(_fd);
}

bool LoopbackConnection::send(std::string_view bytes) {
    // Held for the whole loop, so messages sent from two threads cannot mix their bytes.
    std::lock_guard lock(_mutex);
    while (!_closed && !bytes.empty()) {
        // MSG_NOSIGNAL makes a write to a vanished peer return an error instead of raising
        // SIGPIPE, which would by default end the process. The kernel may take only part of the
        // bytes, so the loop goes on with the rest.
        ssize_t sent = ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return !_closed;
}

void LoopbackConnection::close() {
    std::lock_guard lock(_mutex);
    if (_closed) return;
    // Set before the shutdown, which wakes a recv blocked in serve() but leaves the descriptor
    // valid.
    _closed = true;
    ::shutdown(_fd, SHUT_RDWR);
}

std::vector<uint8_t> LoopbackConnection::received() const {
    std::lock_guard lock(_mutex);
    return _received;
}

size_t LoopbackConnection::receivedCount() const {
    std::lock_guard lock(_mutex);
    return _received.size();
}

void LoopbackConnection::serve(const std::function<void(LoopbackConnection&, std::string_view)>& onData) {
    char buffer[16384];
    for (;;) {
        // Waits without the lock, so other threads can send, close or read the received bytes
        // meanwhile.
        ssize_t n = ::recv(_fd, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        {
            // The lock covers only the append: onData may call send() or close(), which take this
            // same non-recursive mutex.
            std::lock_guard lock(_mutex);
            _received.insert(_received.end(), buffer, buffer + n);
        }
        if (onData) onData(*this, std::string_view(buffer, static_cast<size_t>(n)));
    }
    // Reached after an orderly end, a recv error or this side's own close() alike.
    _clientClosed = true;
}

// --- LoopbackTcpServer

LoopbackTcpServer::LoopbackTcpServer(AcceptHandler onAccept, DataHandler onData)
    : _onAccept(std::move(onAccept)), _onData(std::move(onData)) {
    // Binding and listening come before the thread starts, so port() is valid when the constructor
    // returns and an early client waits in the kernel's queue.
    _listenFd = bindLoopback(_port);
    if (::listen(_listenFd, 16) != 0) throw std::runtime_error("listen() failed");
    _acceptThread = std::thread([this] { acceptLoop(); });
}

LoopbackTcpServer::~LoopbackTcpServer() {
    stop();
}

void LoopbackTcpServer::acceptLoop() {
    for (;;) {
        int fd = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // stop() sets the flag before shutting the listener down, so the accept that fails as
            // a result ends the loop here; other failures are retried.
            if (_stopping) return;
            continue;
        }
        auto connection = std::make_shared<LoopbackConnection>(fd);
        std::lock_guard lock(_mutex);
        if (_stopping) {
            connection->close();
            return;
        }
        _connections.push_back(connection);
        // The captured shared_ptr keeps the connection alive while its thread runs. The accept
        // handler finishes before the first byte is read.
        _threads.emplace_back([this, connection] {
            if (_onAccept) _onAccept(*connection);
            connection->serve(_onData);
        });
    }
}

size_t LoopbackTcpServer::connectionCount() const {
    std::lock_guard lock(_mutex);
    return _connections.size();
}

std::shared_ptr<LoopbackConnection> LoopbackTcpServer::connection(size_t index) const {
    std::lock_guard lock(_mutex);
    return index < _connections.size() ? _connections[index] : nullptr;
}

void LoopbackTcpServer::stop() {
    // Only the first call does the teardown; a later one, such as the destructor's after an
    // explicit stop(), returns at once.
    if (_stopping.exchange(true)) return;
    ::shutdown(_listenFd, SHUT_RDWR);
    // Joined before the lists are touched, so no connection or thread can be added after they are
    // closed and collected.
    if (_acceptThread.joinable()) _acceptThread.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(_mutex);
        for (auto& connection : _connections) connection->close();
        // Moved out so the joins run without the lock; a handler that is still finishing may need
        // it, for instance in connectionCount().
        threads.swap(_threads);
    }
    for (auto& thread : threads) thread.join();
    ::close(_listenFd);
}

// --- helpers

uint16_t closedLoopbackPort() {
    uint16_t port = 0;
    // Binding finds a port that is free right now; closing gives it back, so it is not reserved.
    int fd = bindLoopback(port);
    ::close(fd);
    return port;
}

StalledListener::StalledListener() {
    _listenFd = bindLoopback(_port);
    // With a backlog of 0 the queue is full after one connection; the kernel
    // then drops further handshakes, and the connecting side keeps waiting.
    if (::listen(_listenFd, 0) != 0) throw std::runtime_error("listen() failed");
    _fillers.push_back(connectLoopback(_port, true));
    // Must be non-blocking: its handshake is the one that gets no answer, and a blocking connect
    // would hold up the constructor.
    _fillers.push_back(connectLoopback(_port, false));
}

StalledListener::~StalledListener() {
    for (int fd : _fillers) ::close(fd);
    ::close(_listenFd);
}

bool pollUntil(const std::function<bool()>& done, int limitMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        // Polling and testing come before the deadline check, so even a limit of 0 gets one full
        // round.
        rt::Network::poll();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// --- HTTP

std::string LoopbackHttpRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (sameText(key, name)) return value;
    }
    return {};
}

// _tcp is the last member declared, so the mutex and maps already exist when its threads can first
// call onData.
LoopbackHttpServer::LoopbackHttpServer()
    : _tcp(std::make_unique<LoopbackTcpServer>(
          nullptr,
          [this](LoopbackConnection& connection, std::string_view chunk) { onData(connection, chunk); })) {}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Joins the server threads while the maps and the mutex they use are still alive.
    _tcp->stop();
}

void LoopbackHttpServer::handle(const std::string& path, Handler handler) {
    std::lock_guard lock(_mutex);
    // Registering a path again replaces its handler.
    _handlers[path] = std::move(handler);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + path;
}

std::vector<LoopbackHttpRequest> LoopbackHttpServer::requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackHttpServer::onData(LoopbackConnection& connection, std::string_view chunk) {
    LoopbackHttpRequest request;
    {
        std::lock_guard lock(_mutex);
        // TCP can split a request at any byte, so chunks are joined per connection until the blank
        // line and the whole body have arrived.
        std::string& buffer = _pending[&connection];
        buffer.append(chunk);
        size_t headEnd = buffer.find("\r\n\r\n");
        if (headEnd == std::string::npos) return;
        // This view and those cut from it point into `buffer` and must not be used after the erase
        // below.
        std::string_view head(buffer.data(), headEnd);
        size_t lineEnd = head.find("\r\n");
        std::string_view requestLine = head.substr(0, lineEnd);
        size_t space1 = requestLine.find(' ');
        size_t space2 = requestLine.find(' ', space1 + 1);
        request.method = std::string(requestLine.substr(0, space1));
        // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
        // from 4, "/a?x=1", and the path becomes "/a".
        request.target = std::string(requestLine.substr(space1 + 1, space2 - space1 - 1));
        request.path = request.target.substr(0, request.target.find('?'));
        // lineEnd stands on the line break before the next header. The last header has no break
        // after it within `head`, so `next` is npos and the loop ends after that line.
        while (lineEnd != std::string_view::npos && lineEnd < head.size()) {
            size_t next = head.find("\r\n", lineEnd + 2);
            std::string_view line =
                head.substr(lineEnd + 2, next == std::string_view::npos ? head.npos : next - lineEnd - 2);
            if (size_t colon = line.find(':'); colon != std::string_view::npos)
                request.headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                             std::string(trim(line.substr(colon + 1))));
            lineEnd = next;
        }
        size_t length = 0;
        // Without a Content-Length the body counts as empty, and the request is complete at the
        // blank line.
        if (std::string value = request.header("Content-Length"); !value.empty()) length = std::stoul(value);
        // The 4 skips the blank-line marker: a head of 40 bytes with a body of 5 needs 49 bytes in
        // the buffer.
        if (buffer.size() < headEnd + 4 + length) return;
        request.body = buffer.substr(headEnd + 4, length);
        _pending.erase(&connection);
        _requests.push_back(request);
    }
    // Called after the lock is released, because answer() locks the same mutex.
    answer(connection, request);
}

void LoopbackHttpServer::answer(LoopbackConnection& connection, const LoopbackHttpRequest& request) {
    Handler handler;
    {
        std::lock_guard lock(_mutex);
        auto it = _handlers.find(request.path);
        // Copied so the handler runs unlocked and may itself call handle() or requests().
        if (it != _handlers.end()) handler = it->second;
    }
    LoopbackHttpResponse response;
    if (handler) {
        handler(request, response);
    } else {
        response.status = 404;
        response.body = "not found";
    }
    if (response.hold) return;
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) + "\r\n";
    bool hasLength = false;
    for (const auto& [name, value] : response.headers) {
        head += name + ": " + value + "\r\n";
        hasLength = hasLength || sameText(name, "Content-Length");
    }
    // Counts the full body even when cutAfter shortens it: 10 bytes with cutAfter 4 announce 10
    // and send 4, so the client sees a broken transfer. A length set by the handler is kept as it
    // is.
    if (!hasLength) head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    connection.send(head);
    connection.send(std::string_view(response.body).substr(0, response.cutAfter));
    connection.close();
}

}  // namespace testsupport
