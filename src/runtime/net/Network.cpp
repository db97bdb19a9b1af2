#include "runtime/net/Network.h"

#include <algorithm>
#include <asio/io_context.hpp>
#include <thread>
#include <vector>

#include "runtime/app/Clock.h"
#include "runtime/net/CurlMulti.h"
#include "runtime/net/NetTicker.h"

namespace rt {

namespace {

struct NetworkState {
    asio::io_context io;
    CurlMulti curl;
    std::vector<std::weak_ptr<NetTicker>> tickers;
    uint64_t polls = 0;
};

// Never destroyed: sockets and transfers released late in shutdown must still
// find their context alive.
NetworkState& state() {
    static NetworkState* instance = new NetworkState();
    return *instance;
}

void tickAll() {
    auto& tickers = state().tickers;
    // Tickers may add tickers or destroy themselves while ticking: walk a snapshot.
    std::vector<std::weak_ptr<NetTicker>> snapshot;
    snapshot.swap(tickers);
    const int64_t now = Network::nowMs();
    std::vector<std::weak_ptr<NetTicker>> kept;
    for (auto& weak : snapshot) {
        auto ticker = weak.lock();
        if (ticker && ticker->tick(now)) kept.push_back(std::move(weak));
    }
    kept.insert(kept.end(), tickers.begin(), tickers.end());
    tickers.swap(kept);
}

// One poll; between frames without progress reports, which keep to one a frame.
void pollOnce(bool withProgress) {
    ++state().polls;
    auto& io = state().io;
    io.restart();
    io.poll();
    state().curl.perform(withProgress);
    tickAll();
}

}  // namespace

void Network::poll() {
    pollOnce(true);
}

void Network::waitUntil(std::chrono::steady_clock::time_point deadline) {
    using Clock = std::chrono::steady_clock;
    // While a transfer runs, libcurl's wait watches its sockets and the
    // sockets' handlers are looked at between waits of this length at most.
    constexpr auto SLICE = std::chrono::milliseconds(1);
    auto& shared = state();
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
        if (shared.curl.activeCount() > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
            shared.curl.wait(int(std::clamp(left, std::chrono::milliseconds(1), SLICE).count()));
        } else {
            shared.io.restart();
            // Blocks until a socket's handler is ready or the deadline; with no
            // socket or lookup under way there is nothing to hear until then.
            if (shared.io.run_one_until(deadline) == 0) {
                if (shared.io.stopped() && Clock::now() < deadline) std::this_thread::sleep_until(deadline);
                return;
            }
        }
        pollOnce(false);
    }
}

asio::io_context& Network::io() {
    return state().io;
}

CurlMulti& Network::curl() {
    return state().curl;
}

void Network::addTicker(std::weak_ptr<NetTicker> ticker) {
    state().tickers.push_back(std::move(ticker));
}

uint64_t Network::polls() {
    return state().polls;
}

int64_t Network::nowMs() {
    return Clock::millis();
}

}  // namespace rt
