#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/core/UInt64.h"

namespace rt {
class ByteArray;
}

namespace game {

// Typed reads of a message body in the wire encodings of the game protocol,
// over a frame buffer (little-endian) from its current position. Every read
// checks the bytes left and throws rt::DecodeError when short; counts are
// checked against the bytes left before the caller loops or allocates, and a
// negative count is refused. The reply registry drops a frame whose reader
// throws, with an error line naming its protocol id.
class WireReader {
public:
    explicit WireReader(rt::ByteArray& bytes) : _bytes(bytes) {}

    uint8_t u8();
    int8_t i8();
    uint16_t u16();
    int16_t i16();
    uint32_t u32();
    int32_t i32();
    // Low half first, then high half.
    UInt64 u64Pair();

    // FixedStr: `width` bytes; the text is the UTF-8 before the first zero byte, without a last
    // character cut short.
    std::string fixedStr(size_t width);
    // CountedText: exactly `length` bytes, no terminator.
    std::string countedText(size_t length);
    // The UTF-8 of all bytes left.
    std::string textToEnd();
    // StrList: a u8 count, then per entry a u16 byte length and its UTF-8;
    // "#*#" entries become empty strings.
    std::vector<std::string> strList();

    // A count of records of at least `recordSize` bytes each (recordSize > 0),
    // refused when the bytes left cannot hold that many.
    uint32_t countU8(size_t recordSize);
    uint32_t countU16(size_t recordSize);
    uint32_t countU32(size_t recordSize);
    // A signed count; a negative one is refused.
    uint32_t countI32(size_t recordSize);
    // Refuses `count` records of `recordSize` bytes that the bytes left cannot hold.
    void requireRecords(uint64_t count, size_t recordSize) const;

    void skip(size_t length);
    size_t bytesAvailable() const;
    bool hasMore() const { return bytesAvailable() > 0; }
    rt::ByteArray& bytes() { return _bytes; }

private:
    rt::ByteArray& _bytes;
};

}  // namespace game
