/*
 * Turns a message body into typed values by reading forward over a borrowed buffer, so calls must
 * follow the order of the fields on the wire. Integer reads go straight to the buffer; id pairs,
 * texts and lists are built on them. Counts pass one shared size test before they are returned, so
 * a caller can loop on the result.
 */
#include "game/net/core/WireReader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/net/core/FieldTable.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/text/Utf8.h"

namespace game {

uint8_t WireReader::u8() {
    return _bytes.readUnsignedByte();
}
int8_t WireReader::i8() {
    return _bytes.readByte();
}
uint16_t WireReader::u16() {
    return _bytes.readUnsignedShort();
}
int16_t WireReader::i16() {
    return _bytes.readShort();
}
uint32_t WireReader::u32() {
    return _bytes.readUnsignedInt();
}
int32_t WireReader::i32() {
    return _bytes.readInt();
}

// Both halves are tested for at once, so a body with 4 to 7 bytes left is refused before the low
// half is consumed.
UInt64 WireReader::u64Pair() {
    if (bytesAvailable() < 8)
        throw rt::DecodeError(fmt::format("U64Pair needs 8 bytes, {} left", bytesAvailable()));
    // The low half gets its own statement because C++ leaves the evaluation order of constructor
    // arguments open; two reads there could swap the halves.
    uint32_t low = u32();
    return UInt64(low, u32());
}

std::string WireReader::fixedStr(size_t width) {
    std::string text = _bytes.readUTFBytes(width);
    // A server that cut a name to the field's width may have cut its last character in two: the
    // half is dropped rather than shown as boxes.
    text.resize(rt::utf8::withoutCutEnd(text));
    return text;
}

std::string WireReader::countedText(size_t length) {
    auto span = _bytes.readSpan(length);
    return std::string(span.begin(), span.end());
}

std::string WireReader::textToEnd() {
    return countedText(bytesAvailable());
}

std::vector<std::string> WireReader::strList() {
    // An entry takes at least its 2-byte length: with 7 bytes left after the count, 3 entries pass
    // here and 4 are refused.
    uint32_t count = countU8(2);
    std::vector<std::string> texts;
    texts.reserve(count);  // bounded by the bytes left
    for (uint32_t i = 0; i < count; ++i) {
        std::string text = countedText(u16());
        texts.push_back(text == fieldtable::EMPTY_ENTRY ? std::string() : std::move(text));
    }
    return texts;
}

// Dividing rather than multiplying keeps a huge count from overflowing: with 10 bytes left and
// 4-byte records, 10 / 4 = 2, so a count of 3 throws. A zero size is the caller's mistake and
// would divide by zero.
void WireReader::requireRecords(uint64_t count, size_t recordSize) const {
    if (recordSize == 0) throw std::invalid_argument("WireReader: a record size must be positive");
    if (count > bytesAvailable() / recordSize)
        throw rt::DecodeError(fmt::format("count {} of {}-byte records exceeds the {} bytes left", count,
                                          recordSize, bytesAvailable()));
}

uint32_t WireReader::countU8(size_t recordSize) {
    uint32_t count = u8();
    requireRecords(count, recordSize);
    return count;
}

uint32_t WireReader::countU16(size_t recordSize) {
    uint32_t count = u16();
    requireRecords(count, recordSize);
    return count;
}

uint32_t WireReader::countU32(size_t recordSize) {
    uint32_t count = u32();
    requireRecords(count, recordSize);
    return count;
}

uint32_t WireReader::countI32(size_t recordSize) {
    int32_t count = i32();
    // Tested before the cast, which would turn -1 into 4294967295.
    if (count < 0) throw rt::DecodeError(fmt::format("negative count {}", count));
    requireRecords(static_cast<uint32_t>(count), recordSize);
    return static_cast<uint32_t>(count);
}

void WireReader::skip(size_t length) {
    _bytes.readSpan(length);
}

size_t WireReader::bytesAvailable() const {
    return _bytes.bytesAvailable();
}

}  // namespace game
