// A burst from the server: 1,000,000 live world chat lines written at once
// to the client's game connection (loopback TCP), with the chat panel open on
// world chat at 1136 x 640 on the software renderer. Each app frame polls the
// network (the frame splitter hands the lines to the reply registry, the chat
// reader files them), then draws. Counters: the longest frame and the frames
// the burst took, the lines read and those the world list keeps (its limit);
// the last line kept must be the last sent. The anchor is the same burst
// without a frame budget: every line that has arrived read in the frame it
// arrived in, as a splitter without one does.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ChatScreen.h"
#include "engine/net/BaseSocket.h"
#include "engine/net/SocketCode.h"
#include "game/data/CityData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/module/chat/net/Chat.h"
#include "game/module/chat/view/ChatList.h"
#include "game/module/chat/view/ChatSkin.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/net/Network.h"

namespace {

constexpr uint32_t OWN = 7, NOW = 1767225600, LINES = 1'000'000;

void put(std::vector<uint8_t>& out, uint64_t v, int size) {
    for (int i = 0; i < size; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// One live world line on the wire (5130, action 1 world, result 0 live).
void worldLine(std::vector<uint8_t>& out, uint32_t n) {
    game::ChatReceiveVo line;
    line.nVipLev = game::ChatReceiveVo::NO_VIP;
    line.szSenderName = "Ann";
    line.nTime = NOW;
    line.idData = 70000 + n % 5;
    line.nOldServerGroup = 1;
    line.sLookFace = 2;
    line.szText = "Line " + std::to_string(n) + " of the burst";
    const std::vector<uint8_t> body = game::FieldsWrite::bytesOf(line);
    put(out, body.size() + 8, 2);
    put(out, game::Protocol::CHAT, 2);
    put(out, game::ChatActionType::MSG_TALK_ACTION_WORLD, 2);
    put(out, game::ChatReceive::RESULT_LIVE, 2);
    out.insert(out.end(), body.begin(), body.end());
}

// A listener on 127.0.0.1 that takes one connection, writes the bytes and closes.
class BurstServer {
public:
    explicit BurstServer(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&at), size) != 0 ||
            ::listen(_listener, 1) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            return;
        _port = ntohs(at.sin_port);
        _writer = std::thread([this] {
            const int c = ::accept(_listener, nullptr, nullptr);
            if (c < 0) return;
            for (size_t at = 0; at < _bytes.size();) {
                const ssize_t n = ::send(c, _bytes.data() + at, _bytes.size() - at, MSG_NOSIGNAL);
                if (n <= 0) break;
                at += size_t(n);
            }
            ::close(c);
        });
    }
    ~BurstServer() {
        if (_listener >= 0) ::shutdown(_listener, SHUT_RDWR);
        if (_writer.joinable()) _writer.join();
        if (_listener >= 0) ::close(_listener);
    }
    uint16_t port() const { return _port; }

private:
    std::vector<uint8_t> _bytes;
    int _listener = -1;
    uint16_t _port = 0;
    std::thread _writer;
};

class GameConnection : public engine::BaseSocket {
public:
    GameConnection() {
        splitter->setDecodePackageFun(
            [](rt::ByteArray& frame) { game::ReceiveActionManger::getInstance().receiveMsg(frame); });
        setCode(splitter);
    }
    std::shared_ptr<engine::SocketCode> splitter = std::make_shared<engine::SocketCode>();
};

void burstIntoOpenChat(benchmark::State& state, bool budgeted) {
    bench::SampleScreen screen;
    if (!screen.open(state, true)) return;
    auto chat = bench::openChat(screen, state, OWN, NOW);
    if (!chat) return;
    std::vector<uint8_t> wire;
    wire.reserve(size_t(LINES) * 90);
    for (uint32_t n = 0; n < LINES; ++n) worldLine(wire, n);
    double longestMs = 0, frames = 0;
    uint64_t read = 0;
    for (auto _ : state) {
        BurstServer server(wire);
        GameConnection connection;
        if (!budgeted) connection.splitter->setFrameBudget(std::chrono::hours(1));
        connection.connect("127.0.0.1", server.port());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (connection.splitter->framesDecoded() < LINES && std::chrono::steady_clock::now() < deadline) {
            const auto start = std::chrono::steady_clock::now();
            rt::Network::poll();
            screen.frame();
            longestMs = std::max(
                longestMs,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            ++frames;
        }
        read = connection.splitter->framesDecoded();
        connection.dispose();
    }
    const auto& kept = game::ChatData::getInstance().getListData(0, 1);
    state.counters["longest_frame_ms"] = longestMs;
    state.counters["frames"] = frames;
    state.counters["lines_read"] = double(read);
    state.counters["lines_kept"] = double(kept.size());
    if (read != LINES) state.SkipWithError("the burst was not read whole");
    if (kept.empty() || kept.back()->szContents != "Line " + std::to_string(LINES - 1) + " of the burst")
        state.SkipWithError("the last line kept is not the last sent");
    chat.reset();
    screen.close();
}

void burstWithinTheFrameBudget(benchmark::State& state) {
    burstIntoOpenChat(state, true);
}
void burstWithoutABudget(benchmark::State& state) {
    burstIntoOpenChat(state, false);
}

}  // namespace

BENCHMARK(burstWithinTheFrameBudget)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(burstWithoutABudget)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
