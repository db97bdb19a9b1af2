#pragma once

namespace game {

// The downloader's own failure events; they carry nothing else.
class PushEvents {
public:
    // A chunk sent nothing for the stall time.
    static constexpr const char* LOAD_TIMEOUT = "LOAD_TIMEOUT";
    // The package server could not be reached after the retries.
    static constexpr const char* LOAD_NET_ERROR = "LOAD_NET_ERROR";
};

}  // namespace game
