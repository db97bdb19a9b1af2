// GCC 12 at -O3 takes the vector copies below for overflows and overreads
// (its known false positives); placed before the includes, so that it covers
// the inlined library code too.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif

#include "game/net/support/WireBytes.h"

#include <fmt/format.h>

namespace nettest {

uint32_t expectedCheck(uint32_t protocol, uint32_t count) {
    // Written out on purpose: the constants the test peer agrees on.
    unsigned __int128 sum = protocol;
    sum += count;
    return static_cast<uint32_t>((sum * 1103515245u + 12345u) % 2147483647u);
}

Bytes clientFrame(uint32_t protocol, const Bytes& body, uint32_t count) {
    WireBytes frame;
    frame.u16(static_cast<uint32_t>(body.size() + 12)).u16(protocol);
    Bytes out = frame;
    out.insert(out.end(), body.begin(), body.end());
    Bytes tail = WireBytes().u32(count).u32(expectedCheck(protocol, count));
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

Bytes serverFrame(uint32_t protocol, const Bytes& body) {
    Bytes out = WireBytes().u16(protocol);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<Bytes> splitFrames(const Bytes& stream) {
    std::vector<Bytes> frames;
    size_t at = 0;
    while (stream.size() - at >= 2) {
        size_t length = stream[at] | (size_t{stream[at + 1]} << 8);
        if (length < 2 || stream.size() - at < length) break;
        frames.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at),
                            stream.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
    return frames;
}

std::string hex(const Bytes& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) out += fmt::format("{}{:02x}", i ? " " : "", bytes[i]);
    return out;
}

}  // namespace nettest
