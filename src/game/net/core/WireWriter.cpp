/*
 * Appends request values to the caller's buffer. The sized texts first measure the text as an AMF
 * 3 value, then write that length and the plain text, zero-padded to it.
 */
#include "game/net/core/WireWriter.h"

#include <stdexcept>
#include <string>

#include "engine/net/ByteUtils.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/ByteArray.h"

namespace game {

namespace {

constexpr uint32_t kMaxFrameBytes = 0xFFFF;

// Runs before the length field is written, so a refused text adds nothing to the buffer. The
// longest text that passes has 65531 bytes: with 1 marker byte and 3 bytes of U29 it makes 65535.
uint32_t checkedLength(std::optional<std::string_view> text) {
    uint32_t length = WireWriter::amfSizedLength(text);
    if (length > kMaxFrameBytes) throw std::length_error("WireWriter: text too long for a frame");
    return length;
}

}  // namespace

void WireWriter::u64Pair(rt::ByteArray& bytes, UInt64 value) {
    bytes.writeUnsignedInt(value.low);
    bytes.writeUnsignedInt(value.high);
}

void WireWriter::fixedStr(rt::ByteArray& bytes, std::string_view text, uint32_t width) {
    if (width > kMaxFrameBytes) throw std::length_error("WireWriter: fixed text wider than a frame");
    engine::ByteUtils::writeStrByLen(bytes, text, static_cast<int>(width));
}

// "abc" gives 1 + 1 + 3 = 5. An empty text gives 2, which keeps it distinct from an absent one.
uint32_t WireWriter::amfSizedLength(std::optional<std::string_view> text) {
    rt::Value value = text ? rt::Value(std::string(*text)) : rt::Value::null();
    return static_cast<uint32_t>(rt::Amf3Writer::encode(value).size());
}

// "abc" goes out as the length 5, its three letters and two zero bytes; an absent text as the
// length 1 and one zero byte.
void WireWriter::amfSizedText16(rt::ByteArray& bytes, std::optional<std::string_view> text) {
    uint32_t length = checkedLength(text);
    bytes.writeShort(static_cast<int32_t>(length));
    fixedStr(bytes, text.value_or(""), length);
}

void WireWriter::amfSizedText32(rt::ByteArray& bytes, std::optional<std::string_view> text) {
    uint32_t length = checkedLength(text);
    bytes.writeInt(static_cast<int32_t>(length));
    fixedStr(bytes, text.value_or(""), length);
}

}  // namespace game
