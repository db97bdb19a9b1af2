/*
 * Implements the untemplated field reads: each takes its bytes from the shared WireReader in call
 * order and returns the reader object so that calls chain.
 */
#include "game/net/core/FieldsRead.h"

#include <fmt/format.h>

#include <limits>

#include "runtime/codec/DecodeError.h"

namespace game {

FieldsRead& FieldsRead::i64(std::string_view, UInt64& value) {
    value = _in.u64Pair();
    return *this;
}

FieldsRead& FieldsRead::sz(std::string_view, std::string& text, size_t width) {
    text = _in.fixedStr(width);
    return *this;
}

FieldsRead& FieldsRead::text16(std::string_view name, std::string& text) {
    const int16_t length = _in.i16();
    if (length < 0) throw rt::DecodeError(fmt::format("{} with a negative length {}", name, length));
    text = _in.countedText(static_cast<size_t>(length));
    // With a count of 5 and the bytes "abc", 0, "x", the text becomes "abc", yet five bytes are
    // consumed, so the next field starts in the right place.
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    return *this;
}

FieldsRead& FieldsRead::textI32(std::string_view, std::string& text) {
    text = _in.fixedStr(_in.countI32(1));
    return *this;
}

FieldsRead& FieldsRead::strList(std::string_view, std::vector<std::string>& texts) {
    texts = _in.strList();
    return *this;
}

uint32_t FieldsRead::entriesLeft(std::string_view name, int64_t count, size_t entrySize) const {
    // Tested before the cast below: a count of 4294967296 would otherwise narrow to 0 and read as
    // an empty list.
    if (count < 0 || count > std::numeric_limits<uint32_t>::max())
        throw rt::DecodeError(fmt::format("{} with a count {}", name, count));
    _in.requireRecords(static_cast<uint64_t>(count), entrySize);
    return static_cast<uint32_t>(count);
}

}  // namespace game
