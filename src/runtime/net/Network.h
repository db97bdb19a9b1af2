#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace asio {
class io_context;
}

namespace rt {

class CurlMulti;
class NetTicker;

// The one place where sockets and HTTP transfers make progress. The app loop
// calls `poll()` once a frame; it never blocks, and every network event and
// callback of the process is dispatched from inside it, on the UI thread.
class Network {
public:
    // Runs ready socket handlers, moves HTTP transfers on, then checks time-outs.
    static void poll();
    // The rest of a paced frame: waits until `deadline` on the wall, and what
    // the network hears meanwhile is handled as it comes (the same steps as
    // `poll`, with their callbacks) instead of at the next frame's poll. A
    // request and its answer then cost no frame each; with nothing under way
    // it only sleeps. A download's progress is still told at the frames' own
    // polls, at most once a frame.
    static void waitUntil(std::chrono::steady_clock::time_point deadline);

    // The shared I/O context of every socket (polled, never run blocking).
    static asio::io_context& io();
    // The shared transfer set of every HTTP client.
    static CurlMulti& curl();

    // Registers a ticker for the time-out checks; it is held weakly and
    // dropped when it expires or its tick returns false.
    static void addTicker(std::weak_ptr<NetTicker> ticker);

    // The clock that time-outs are measured on: the app's virtual
    // millisecond clock, which tests drive.
    static int64_t nowMs();

    // How many polls have begun, the frames' and those of the waits between
    // them: the poll a network event belongs to, for work that is shared out
    // over polls (each has its own budget).
    static uint64_t polls();
};

}  // namespace rt
