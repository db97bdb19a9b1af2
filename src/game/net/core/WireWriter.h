#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/net/core/UInt64.h"

namespace rt {
class ByteArray;
}

namespace game {

// The wire encodings that request writers use beyond plain integers.
class WireWriter {
public:
    // Low half first, then high half.
    static void u64Pair(rt::ByteArray& bytes, UInt64 value);
    // FixedStr: exactly `width` bytes of UTF-8, cut after the last whole
    // character that fits, zero-padded.
    static void fixedStr(rt::ByteArray& bytes, std::string_view text, uint32_t width);

    // The length of an AmfSizedText: the size of the text as an AMF 3 string
    // value (marker, U29 of 2n + 1, the n bytes); 1 for an absent text.
    static uint32_t amfSizedLength(std::optional<std::string_view> text);
    // AmfSizedText with a u16 (or i32) length field: the length, then the
    // text zero-padded to it. A length beyond 65535 cannot be framed and
    // throws std::length_error.
    static void amfSizedText16(rt::ByteArray& bytes, std::optional<std::string_view> text);
    static void amfSizedText32(rt::ByteArray& bytes, std::optional<std::string_view> text);
};

}  // namespace game
