#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/net/core/FieldTable.h"
#include "game/net/core/UInt64.h"

namespace game {

// Writes a received record from its field table (see FieldTable.h) as a server
// sends it: the test peer's frames, the tests' and the benchmarks' frames are
// built from the same table the client reads. The bytes are encoded here, in
// little-endian order, not by the client's ByteArray: a mistake in the
// client's encodings is not repeated on the server's side. Header-only, so
// that the peer uses it without linking the client.
class FieldsWrite {
public:
    using Bytes = std::vector<uint8_t>;

    // The body the table of `Vo` describes, from `vo`.
    template <class Vo>
    static Bytes bytesOf(const Vo& vo) {
        FieldsWrite fields;
        Vo::fields(fields, vo);
        return std::move(fields._bytes);
    }

    template <class T>
    FieldsWrite& c(std::string_view, const T& value) {
        return put(static_cast<uint32_t>(value), 1);
    }
    template <class T>
    FieldsWrite& s(std::string_view, const T& value) {
        return put(static_cast<uint32_t>(value), 2);
    }
    template <class T>
    FieldsWrite& n(std::string_view, const T& value) {
        return put(static_cast<uint32_t>(value), 4);
    }
    template <class T>
    FieldsWrite& i16(std::string_view, const T& value) {
        return put(static_cast<uint32_t>(value), 2);
    }
    FieldsWrite& i64(std::string_view, const UInt64& value) { return put(value.low, 4).put(value.high, 4); }
    // `width` bytes: the text's bytes, cut at `width`, zero-padded.
    FieldsWrite& sz(std::string_view, const std::string& text, size_t width) {
        const size_t kept = std::min(text.size(), width);
        // An empty text inserts nothing (gcc 12 at -O3 takes an empty insert for a write past the end).
        if (kept > 0)
            _bytes.insert(_bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(kept));
        _bytes.resize(_bytes.size() + (width - kept), 0);
        return *this;
    }
    // The byte count in 16 bits, then the text; a text the count cannot hold
    // as a positive i16 throws std::length_error.
    FieldsWrite& text16(std::string_view name, const std::string& text) {
        if (text.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max()))
            throw std::length_error(std::string(name) + " is too long for its 16-bit count");
        put(static_cast<uint32_t>(text.size()), 2);
        _bytes.insert(_bytes.end(), text.begin(), text.end());
        return *this;
    }

    // The byte count in 32 bits, then the text.
    FieldsWrite& textI32(std::string_view, const std::string& text) {
        put(static_cast<uint32_t>(text.size()), 4);
        _bytes.insert(_bytes.end(), text.begin(), text.end());
        return *this;
    }

    // The count of the texts in 8 bits, then per text its byte count in 16
    // bits and its bytes; a text the count cannot hold throws std::length_error.
    template <class... Texts>
    FieldsWrite& strListInto(std::string_view name, const Texts&... texts) {
        put(static_cast<uint32_t>(sizeof...(Texts)), 1);
        for (const std::string* text : {&texts...}) {
            if (text->size() > std::numeric_limits<uint16_t>::max())
                throw std::length_error(std::string(name) + " holds a text too long for its 16-bit count");
            put(static_cast<uint32_t>(text->size()), 2);
            _bytes.insert(_bytes.end(), text->begin(), text->end());
        }
        return *this;
    }

    // The count of the texts in 8 bits, then per text its byte count in 16
    // bits and its bytes, an empty text as "#*#"; more texts than the count
    // holds, or a text too long for its count, throw std::length_error.
    FieldsWrite& strList(std::string_view name, const std::vector<std::string>& texts) {
        if (texts.size() > std::numeric_limits<uint8_t>::max())
            throw std::length_error(std::string(name) + " has more texts than its count holds");
        put(static_cast<uint32_t>(texts.size()), 1);
        for (const std::string& text : texts) {
            const std::string_view entry = text.empty() ? fieldtable::EMPTY_ENTRY : std::string_view(text);
            if (entry.size() > std::numeric_limits<uint16_t>::max())
                throw std::length_error(std::string(name) + " holds a text too long for its 16-bit count");
            put(static_cast<uint32_t>(entry.size()), 2);
            _bytes.insert(_bytes.end(), entry.begin(), entry.end());
        }
        return *this;
    }

    // The count of the entries, then each; more entries than the count can
    // hold throw std::length_error.
    template <class T, class Table = fieldtable::OwnTable>
    FieldsWrite& list8(std::string_view name, const std::vector<T>& entries, Table table = {}) {
        return list(name, entries, 1, table);
    }
    template <class T, class Table = fieldtable::OwnTable>
    FieldsWrite& list16(std::string_view name, const std::vector<T>& entries, Table table = {}) {
        return list(name, entries, 2, table);
    }
    template <class T, class Table = fieldtable::OwnTable>
    FieldsWrite& list32(std::string_view name, const std::vector<T>& entries, Table table = {}) {
        return list(name, entries, 4, table);
    }
    template <class T, class Table = fieldtable::OwnTable>
    FieldsWrite& listI32(std::string_view name, const std::vector<T>& entries, Table table = {}) {
        return list(name, entries, 4, table);
    }

    // The entries alone, their count written before them by an earlier
    // field; a count that is not their number throws std::length_error.
    template <class T, class Count, class Table = fieldtable::OwnTable>
    FieldsWrite& counted(std::string_view name, const std::vector<T>& entries, const Count& count,
                         Table table = {}) {
        if (std::cmp_not_equal(count, entries.size()))
            throw std::length_error(std::string(name) + " does not hold as many entries as its count says");
        for (const T& value : entries) table(*this, value);
        return *this;
    }

private:
    template <class T, class Table>
    FieldsWrite& list(std::string_view name, const std::vector<T>& entries, size_t countSize, Table table) {
        const uint64_t most =
            countSize == 4 ? std::numeric_limits<int32_t>::max() : (uint64_t{1} << (8 * countSize)) - 1;
        if (entries.size() > most)
            throw std::length_error(std::string(name) + " has more entries than its count holds");
        put(static_cast<uint32_t>(entries.size()), countSize);
        for (const T& value : entries) table(*this, value);
        return *this;
    }

    FieldsWrite& put(uint32_t value, size_t size) {
        for (size_t i = 0; i < size; ++i) _bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }

    Bytes _bytes;
};

}  // namespace game
