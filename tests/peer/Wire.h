#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testpeer {

// The peer writes and reads the protocol with its own little-endian code, on
// purpose not the client's encoders: a mistake made the same way on both sides
// would otherwise pass unnoticed.

// A body that does not match the layout the peer expects.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds one server frame: u16 length (counting itself), u16 protocol id, body.
class FrameWriter {
public:
    explicit FrameWriter(uint16_t protocol);

    FrameWriter& u8(uint32_t value);
    FrameWriter& u16(uint32_t value);
    FrameWriter& i16(int32_t value) { return u16(static_cast<uint16_t>(value)); }
    FrameWriter& u32(uint32_t value);
    // Low 32-bit half first.
    FrameWriter& u64(uint64_t value);
    // `width` bytes: the text's bytes, cut at `width`, zero-padded.
    FrameWriter& fixedStr(std::string_view text, size_t width);
    FrameWriter& raw(std::span<const uint8_t> bytes);

    // The frame with its length field filled in; std::length_error beyond 65535 bytes.
    std::vector<uint8_t> bytes() const;

private:
    std::vector<uint8_t> _bytes;
};

// Reads a client frame's body; every read checks the bytes left and throws WireError.
class WireReader {
public:
    explicit WireReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    uint64_t u64();
    // `width` bytes; the text ends at the first zero byte.
    std::string fixedStr(size_t width);
    size_t left() const { return _bytes.size() - _position; }
    // Throws unless the body has been read to its end.
    void expectEnd() const;

private:
    std::span<const uint8_t> take(size_t count);

    std::span<const uint8_t> _bytes;
    size_t _position = 0;
};

}  // namespace testpeer
