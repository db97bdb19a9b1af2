#pragma once

// The plain reading of a frame stream the frame fuzz targets check the
// splitter against.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzframes {

struct Expected {
    std::vector<std::vector<uint8_t>> frames;
    bool refused = false;
};

// Complete frames of `stream` read front to back, and whether a length field below 4 stops it.
inline Expected readWhole(const std::vector<uint8_t>& stream) {
    Expected out;
    size_t at = 0;
    while (stream.size() - at >= 4) {
        size_t length = stream[at] | (stream[at + 1] << 8);
        if (length < 4) {
            out.refused = true;
            break;
        }
        if (stream.size() - at < length) break;
        out.frames.emplace_back(stream.begin() + at + 2, stream.begin() + at + length);
        at += length;
    }
    return out;
}

}  // namespace fuzzframes
