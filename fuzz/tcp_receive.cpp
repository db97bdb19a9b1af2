// The game connection's receive path over a real socket: a server on
// 127.0.0.1 in this process sends arbitrary bytes in arbitrary pieces, each
// waited for so that it is its own data event, and the frames that the socket
// base and its frame splitter hand over must be those of a plain reading of
// the whole stream; a length field below 4 ends the connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "FrameOracle.h"
#include "engine/net/BaseSocket.h"
#include "engine/net/SocketCode.h"
#include "runtime/app/Log.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/net/Network.h"
#include "runtime/net/TcpSocket.h"

namespace {

int listener = -1;
uint16_t port = 0;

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

using fuzzframes::Expected;
using fuzzframes::readWhole;

// Polls until `done` holds; a wait of seconds means the path is stuck.
void pollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        rt::Network::poll();
        if (std::chrono::steady_clock::now() > deadline) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::setConsoleLogging(false);
    listen();
    return 0;
}

// Input: pieces of one byte giving the piece's size (1 to 64), then that many stream bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::BaseSocket client;
    auto code = std::make_shared<engine::SocketCode>();
    std::vector<std::vector<uint8_t>> frames;
    code->setDecodePackageFun([&](rt::ByteArray& frame) { frames.push_back(frame.bytes()); });
    client.setCode(code);
    size_t received = 0;
    bool closed = false;
    std::vector<rt::ScopedListener> listeners;
    listeners.emplace_back(client.socket()->addEventListener(rt::TcpSocket::SOCKET_DATA, [&](rt::Event& e) {
        if (const auto* n = e.dataAs<size_t>()) received += *n;
    }));
    listeners.emplace_back(
        client.socket()->addEventListener(rt::TcpSocket::CLOSE, [&](rt::Event&) { closed = true; }));
    client.connect("127.0.0.1", port);
    int server = -1;
    pollUntil([&] {
        if (server < 0) server = ::accept(listener, nullptr, nullptr);
        return server >= 0 && client.socket()->connected();
    });
    const int on = 1;
    ::setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    std::vector<uint8_t> stream;
    for (size_t at = 0; at < size && !closed;) {
        const size_t wanted = (data[at++] % 64) + 1;
        size_t piece = std::min<size_t>(wanted, size - at);
        if (::send(server, data + at, piece, MSG_NOSIGNAL) != static_cast<ssize_t>(piece)) __builtin_trap();
        stream.insert(stream.end(), data + at, data + at + piece);
        at += piece;
        pollUntil([&] { return closed || received == stream.size(); });
    }
    ::close(server);
    pollUntil([&] { return closed; });

    Expected expected = readWhole(stream);
    if (frames != expected.frames) __builtin_trap();
    if (code->failed() != expected.refused) __builtin_trap();
    return 0;
}
