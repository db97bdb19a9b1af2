#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rt {

// zlib streams (header and checksum), as tile-map layers and frame bodies use.
class Zlib {
public:
    static std::vector<uint8_t> compress(std::span<const uint8_t> input);
    // Throws DecodeError for malformed or truncated data and for a result of
    // more than `maxLength` bytes. Bytes after the end of the stream are ignored.
    static std::vector<uint8_t> decompress(std::span<const uint8_t> input, size_t maxLength);
};

}  // namespace rt
