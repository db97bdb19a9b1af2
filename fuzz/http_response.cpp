// Feeds arbitrary HTTP answers to the real transfer code: a server on
// 127.0.0.1 in this process sends the input as the whole answer and closes,
// while an HTTP client fetches it into memory or downloads it to a file
// (fresh, or resumed with a Range request), so that the header, status,
// Content-Range, size-limit and body handling all see it. Every request
// completes exactly once; a completed download's file holds what it reports.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "runtime/app/Log.h"
#include "runtime/io/File.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/Network.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxBodyBytes = 1024;
constexpr const char* kResumed = "0123456789";

int listener = -1;
uint16_t port = 0;
fs::path scratch;

void listen() {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        __builtin_trap();
    port = ntohs(address.sin_port);
}

// One answer on one connection, moved on without blocking between polls of the client.
class Exchange {
public:
    explicit Exchange(std::string answer) : _answer(std::move(answer)) {}
    ~Exchange() {
        if (_fd >= 0) ::close(_fd);
    }

    void step() {
        if (_fd < 0) {
            _fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
            if (_fd < 0) return;
        }
        char buffer[4096];
        ssize_t n;
        while ((n = ::recv(_fd, buffer, sizeof buffer, 0)) > 0)
            _request.append(buffer, static_cast<size_t>(n));
        if (_request.find("\r\n\r\n") == std::string::npos) return;
        while (_sent < _answer.size()) {
            n = ::send(_fd, _answer.data() + _sent, _answer.size() - _sent, MSG_NOSIGNAL);
            if (n <= 0) {
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
                _sent = _answer.size();  // the client went away
                break;
            }
            _sent += static_cast<size_t>(n);
        }
        if (!_shut) ::shutdown(_fd, SHUT_WR);
        _shut = true;
    }

private:
    std::string _answer;
    int _fd = -1;
    std::string _request;
    size_t _sent = 0;
    bool _shut = false;
};

// Redirects would leave the loopback server (and the machine): their header is renamed.
std::string withoutRedirects(std::string answer) {
    for (size_t i = 0; i + 8 <= answer.size(); ++i) {
        std::string word = answer.substr(i, 8);
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word == "location") answer[i] = 'X';
    }
    return answer;
}

fuzzsupport::Seeds seeds() {
    using namespace std::literals;
    return {
        fuzzsupport::bytesOf(
            "\x00HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Type: text/plain\r\n\r\nhello"sv),
        fuzzsupport::bytesOf("\x01HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc"sv),
        fuzzsupport::bytesOf("\x02HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 10-12/13\r\n"
                             "Content-Length: 3\r\n\r\nabc"sv),
        fuzzsupport::bytesOf("\x02HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */10\r\n\r\n"sv),
        fuzzsupport::bytesOf(
            "\x00HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"sv),
        fuzzsupport::bytesOf(
            "\x03HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 500 Oops\r\nContent-Length: 2000\r\n\r\nxx"sv),
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    rt::setConsoleLogging(false);
    listen();
    scratch = fuzzsupport::scratchFolder("http");
    fuzzsupport::writeSeeds(*argc, *argv, seeds());
    return 0;
}

// Input: one byte picking the request (0 and 4+ GET into memory, 1 a new
// download, 2 a download resumed after 10 bytes, 3 a POST into memory), then the answer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int mode = data[0] % 4;
    Exchange exchange(withoutRedirects(std::string(reinterpret_cast<const char*>(data + 1), size - 1)));
    const fs::path file = scratch / "download";
    std::error_code ec;
    fs::remove(file, ec);
    if (mode == 2) rt::File::writeText(file, kResumed);

    rt::HttpClient client;
    rt::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(port) + "/answer";
    request.maxBodyBytes = kMaxBodyBytes;
    int completions = 0;
    rt::HttpResponse response;
    auto done = [&](const rt::HttpResponse& r) {
        ++completions;
        response = r;
    };
    if (mode == 1 || mode == 2) {
        client.download(request, file.string(), nullptr, done);
    } else {
        if (mode == 3) {
            request.method = rt::HttpMethod::Post;
            request.body = {1, 2, 3, 4};
        }
        client.send(request, done);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (completions == 0) {
        rt::Network::poll();
        exchange.step();
        if (std::chrono::steady_clock::now() > deadline) __builtin_trap();  // a request that never ends
    }
    rt::Network::poll();
    if (completions != 1) __builtin_trap();
    if (!response.ok()) return 0;
    if (mode == 1 || mode == 2) {
        if (rt::File::size(file).value_or(0) != response.bytesLoaded) __builtin_trap();
    } else if (response.body.size() > kMaxBodyBytes) {
        __builtin_trap();
    }
    return 0;
}
