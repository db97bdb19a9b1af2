#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/codec/ByteArray.h"

namespace engine {

// Byte operations of the message layer: fixed-width texts and zlib-compressed frame bodies.
class ByteUtils {
public:
    // The largest body `unzip` inflates.
    static constexpr size_t MAX_UNZIPPED_BYTES = size_t{16} << 20;

    // Writes `text` in UTF-8 as a field of exactly `width` bytes: a longer
    // text is cut after its last whole character that fits (so no character is
    // split), and the rest is zero-padded. A negative width throws std::invalid_argument.
    static void writeStrByLen(rt::ByteArray& bytes, std::string_view text, int width);
    // The text's length in UTF-8 bytes.
    static int32_t getStrByteLen(std::string_view text) { return static_cast<int32_t>(text.size()); }

    // Compresses the body and trailer (from offset 4) of a finished client frame
    // in place and rewrites its length field; returns the same buffer. A frame
    // shorter than 4 bytes throws std::invalid_argument, a result longer than a
    // length field can count std::length_error.
    static rt::ByteArray& zip(rt::ByteArray& frame);
    // The inflated body of a received frame (protocol id first) as a new
    // little-endian buffer at position 0. Malformed or oversized data throws rt::DecodeError.
    static rt::ByteArray unzip(const rt::ByteArray& frame);

    // Every byte XORed with GameConfig::KEY, as a new little-endian buffer.
    static rt::ByteArray encryption(const rt::ByteArray& bytes);
};

}  // namespace engine
