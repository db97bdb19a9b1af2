#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace rt {
class LzmaReader;
}

namespace game {

// The decompressed bytes of the configuration database in order: from
// memory, or decoded from the LZMA file only as they are taken, so that
// reading the file never holds more of its decompressed copy than one record.
class DatabaseStream {
public:
    explicit DatabaseStream(std::span<const uint8_t> plain);
    // `lzma` must outlive the stream.
    explicit DatabaseStream(rt::LzmaReader& lzma);
    ~DatabaseStream();
    DatabaseStream(const DatabaseStream&) = delete;
    DatabaseStream& operator=(const DatabaseStream&) = delete;

    // The bytes taken so far, with those of a take that fell short.
    size_t position() const { return _position; }
    // Whether any byte is left.
    bool more();
    // The next `count` bytes, valid until the next call; rt::DecodeError
    // ("N bytes wanted but M left") when fewer are left. The room for them
    // is made from `count` only up to a bound; beyond, it grows with the
    // bytes that arrive.
    std::span<const uint8_t> take(size_t count);
    uint16_t takeU16();
    uint32_t takeU32();

private:
    std::span<const uint8_t> takeDecoded(size_t count);
    // Room for `size` bytes, the first `kept` of the buffer kept.
    void reserve(size_t size, size_t kept);

    std::span<const uint8_t> _plain;
    rt::LzmaReader* _lzma = nullptr;
    std::unique_ptr<uint8_t[]> _buffer;  // the decoded bytes last taken; not zeroed
    size_t _capacity = 0;
    std::optional<uint8_t> _next;  // a byte decoded ahead by `more`
    size_t _position = 0;
};

}  // namespace game
