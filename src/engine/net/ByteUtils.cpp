/*
 * Byte helpers for protocol frames: fixed-width text, body compression and expansion, and an XOR
 * with one key. zip changes the frame in place, leaving bytes 2 and 3 as they are and rewriting
 * the first two as the total length. unzip and encryption return new little-endian arrays. unzip
 * skips only two bytes, so it cannot take zip's output with the length still in front.
 */
#include "engine/net/ByteUtils.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameConfig.h"
#include "runtime/codec/Zlib.h"
#include "runtime/text/Utf8.h"

namespace engine {

namespace {

// The longest prefix of at most `width` bytes that ends on a character
// boundary. Text that is not UTF-8 is cut at the width.
size_t cutAtCharacter(std::string_view text, size_t width) {
    if (text.size() <= width) return text.size();
    return rt::utf8::withoutCutEnd(text.substr(0, width));
}

}  // namespace

void ByteUtils::writeStrByLen(rt::ByteArray& bytes, std::string_view text, int width) {
    if (width < 0) throw std::invalid_argument("ByteUtils::writeStrByLen: negative width");
    size_t field = static_cast<size_t>(width);
    if (field == 0) return;
    size_t used = cutAtCharacter(text, field);
    // Zero-filled, so short text is padded: "ab" at width 4 writes 61 62 00 00.
    std::vector<uint8_t> out(field, 0);
    std::copy_n(text.begin(), used, out.begin());
    bytes.writeBytes(out);
}

rt::ByteArray& ByteUtils::zip(rt::ByteArray& frame) {
    if (frame.length() < 4) throw std::invalid_argument("ByteUtils::zip: frame shorter than 4 bytes");
    std::vector<uint8_t> body = rt::Zlib::compress({frame.data() + 4, frame.length() - 4});
    size_t total = 4 + body.size();
    // The length field has 16 bits; checking here leaves the frame unchanged on failure.
    if (total > 0xFFFF) throw std::length_error("ByteUtils::zip: compressed frame longer than 65535 bytes");
    frame.setLength(total);
    std::copy(body.begin(), body.end(), frame.data() + 4);
    // Low byte first: a total of 300 (0x012C) is stored as 2C 01.
    frame.data()[0] = static_cast<uint8_t>(total & 0xFF);
    frame.data()[1] = static_cast<uint8_t>(total >> 8);
    frame.setPosition(total);
    return frame;
}

rt::ByteArray ByteUtils::unzip(const rt::ByteArray& frame) {
    if (frame.length() < 2) throw rt::DecodeError("ByteUtils::unzip: frame without a protocol id");
    return rt::ByteArray(rt::Zlib::decompress({frame.data() + 2, frame.length() - 2}, MAX_UNZIPPED_BYTES),
                         rt::Endian::Little);
}

rt::ByteArray ByteUtils::encryption(const rt::ByteArray& bytes) {
    std::vector<uint8_t> out(bytes.bytes());
    // XOR with the same key undoes itself, so a second call restores the input.
    for (auto& b : out) b ^= GameConfig::KEY;
    return rt::ByteArray(std::move(out), rt::Endian::Little);
}

}  // namespace engine
