#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/net/core/FieldTable.h"
#include "game/net/core/UInt64.h"
#include "game/net/core/WireReader.h"

namespace game {

// Fills a received record from its field table (see FieldTable.h) through
// the checked reads of WireReader: a short body is refused, and a list's
// count is checked against the bytes left, at the least size of its entries,
// before anything is allocated. A signed member reads its field as signed.
class FieldsRead {
public:
    explicit FieldsRead(WireReader& in) : _in(in) {}

    // The record the table of `Vo` describes, read from the bytes at hand.
    template <class Vo>
    static Vo record(WireReader& in) {
        Vo vo;
        FieldsRead fields(in);
        Vo::fields(fields, vo);
        return vo;
    }

    template <class T>
    FieldsRead& c(std::string_view, T& value) {
        value = static_cast<T>(std::is_signed_v<T> ? int32_t{_in.i8()} : int32_t{_in.u8()});
        return *this;
    }
    template <class T>
    FieldsRead& s(std::string_view, T& value) {
        value = static_cast<T>(std::is_signed_v<T> ? int32_t{_in.i16()} : int32_t{_in.u16()});
        return *this;
    }
    template <class T>
    FieldsRead& n(std::string_view, T& value) {
        if constexpr (std::is_signed_v<T>)
            value = static_cast<T>(_in.i32());
        else
            value = static_cast<T>(_in.u32());
        return *this;
    }
    template <class T>
    FieldsRead& i16(std::string_view, T& value) {
        value = static_cast<T>(int32_t{_in.i16()});
        return *this;
    }
    FieldsRead& i64(std::string_view, UInt64& value);
    FieldsRead& sz(std::string_view, std::string& text, size_t width);
    // An i16 byte count, then that many bytes of UTF-8; the text ends at the first zero byte. A
    // negative count is refused.
    FieldsRead& text16(std::string_view name, std::string& text);
    // An i32 byte count, then that many bytes of UTF-8, as a FixedStr of that width. A negative
    // count is refused.
    FieldsRead& textI32(std::string_view name, std::string& text);

    // A u8 count, then per entry a u16 byte length and its UTF-8 ("#*#" kept): the entries fill
    // `texts` in order; missing ones leave them as they are, further ones are read and dropped.
    template <class... Texts>
    FieldsRead& strListInto(std::string_view, Texts&... texts) {
        std::string* targets[] = {&texts...};
        const uint32_t count = _in.countU8(2);  // each entry holds at least its length
        for (uint32_t i = 0; i < count; ++i) {
            std::string text = _in.countedText(_in.u16());
            if (i < sizeof...(Texts)) *targets[i] = std::move(text);
        }
        return *this;
    }

    // A u8 count, then per entry a u16 byte length and its UTF-8; "#*#" is read as an empty text.
    FieldsRead& strList(std::string_view name, std::vector<std::string>& texts);

    template <class T, class Table = fieldtable::OwnTable>
    FieldsRead& list8(std::string_view, std::vector<T>& entries, Table table = {}) {
        return fill(_in.countU8(FieldsSize::of<T>(table)), entries, table);
    }
    template <class T, class Table = fieldtable::OwnTable>
    FieldsRead& list16(std::string_view, std::vector<T>& entries, Table table = {}) {
        return fill(_in.countU16(FieldsSize::of<T>(table)), entries, table);
    }
    template <class T, class Table = fieldtable::OwnTable>
    FieldsRead& list32(std::string_view, std::vector<T>& entries, Table table = {}) {
        return fill(_in.countU32(FieldsSize::of<T>(table)), entries, table);
    }
    // A negative count is refused.
    template <class T, class Table = fieldtable::OwnTable>
    FieldsRead& listI32(std::string_view, std::vector<T>& entries, Table table = {}) {
        return fill(_in.countI32(FieldsSize::of<T>(table)), entries, table);
    }
    // As many entries as `count`, read before them, holds: a negative count,
    // or one beyond the bytes left, is refused.
    template <class T, class Count, class Table = fieldtable::OwnTable>
    FieldsRead& counted(std::string_view name, std::vector<T>& entries, const Count& count,
                        Table table = {}) {
        return fill(entriesLeft(name, static_cast<int64_t>(count), FieldsSize::of<T>(table)), entries, table);
    }

private:
    uint32_t entriesLeft(std::string_view name, int64_t count, size_t entrySize) const;

    template <class T, class Table>
    FieldsRead& fill(uint32_t count, std::vector<T>& entries, Table table) {
        entries.clear();
        entries.reserve(count);  // bounded by the bytes left
        for (uint32_t i = 0; i < count; ++i) table(*this, entries.emplace_back());
        return *this;
    }

    WireReader& _in;
};

}  // namespace game
