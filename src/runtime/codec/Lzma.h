#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rt {

// LZMA in the "alone" layout of the language files and the configuration
// database: 5 property bytes, the uncompressed size as u64 little-endian
// (all 0xFF: unknown, the stream then ends with an end marker), the stream.
class Lzma {
public:
    static constexpr size_t kHeaderSize = 13;

    // Writes the size into the header and no end marker, as `xz -d` and the
    // runtime's own reader expect.
    static std::vector<uint8_t> compress(std::span<const uint8_t> input);
    // Throws DecodeError for malformed or truncated data and for a declared or
    // actual size above `maxLength`.
    static std::vector<uint8_t> decompress(std::span<const uint8_t> input, size_t maxLength);
};

}  // namespace rt
