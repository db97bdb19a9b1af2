#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/net/core/UInt64.h"

namespace game {

// What the readers and writers of received records' field tables share. A
// record describes its body once, in a static
//
//     template <class Fields, class Vo>
//     static void fields(Fields& f, Vo& vo) { f.n("nCount", vo.nCount).sz("szName", vo.szName, 32); }
//
// naming each field in body order with its wire type, the prefixes of the
// send side's SendFields: c u8, s u16, n u32 (i32 for a signed member), i16 an
// i16 widened with its sign whatever the member (an unsigned one wraps), i64 a
// U64Pair, sz a FixedStr of a width, text16 / textI32 a text behind its i16 /
// i32 byte count, strListInto a StrList whose entries fill the members named
// in order, exactly as read, strList a StrList into a list of texts, the
// servers' empty mark "#*#" read as an empty text and an empty text written
// as that mark,
// list8 / list16 / list32 / listI32 a count of that width and its entries
// (a number is a u32 entry, a UInt64 a U64Pair, a record its own table, a
// std::shared_ptr to a record its record's table, made as it is read, or
// the table given as a last argument, `[](auto& f, auto& e) { ... }`, for
// entries whose record is shared beyond the message), counted the entries of
// a count an earlier field holds (a body that puts other fields between a
// list's count and its entries); a text counted by an earlier field is an sz
// of that field's width.
// FieldsRead fills a record from it, FieldsWrite writes one, FieldsSize
// counts the least bytes it takes.
namespace fieldtable {

// What the servers send for an empty entry of a StrList.
inline constexpr std::string_view EMPTY_ENTRY = "#*#";

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// One entry of a list in the visitor `f`.
template <class Fields, class Entry>
void entry(Fields& f, Entry& value) {
    using Plain = std::remove_const_t<Entry>;
    if constexpr (std::is_arithmetic_v<Plain>)
        f.n("", value);
    else if constexpr (std::is_same_v<Plain, UInt64>)
        f.i64("", value);
    else if constexpr (IsShared<Plain>::value) {
        // Stores keep their records by pointer: a read entry is made, a written one must exist.
        if constexpr (std::is_const_v<Entry>) {
            if (!value) throw std::invalid_argument("a list entry to write is empty");
        } else if (!value) {
            value = std::make_shared<typename Plain::element_type>();
        }
        entry(f, *value);
    } else
        Plain::fields(f, value);
}

// The table of an entry that describes itself.
struct OwnTable {
    template <class Fields, class Entry>
    void operator()(Fields& f, Entry& value) const {
        entry(f, value);
    }
};

}  // namespace fieldtable

// The least bytes a body of the table takes: every fixed field, the counts of
// its texts and lists, none of their contents.
class FieldsSize {
public:
    // Of one entry of a list, described by `table`.
    template <class Entry, class Table = fieldtable::OwnTable>
    static size_t of(Table table = {}) {
        FieldsSize size;
        Entry vo{};
        table(size, vo);
        return size.bytes;
    }

    template <class T>
    FieldsSize& c(std::string_view, const T&) {
        return add(1);
    }
    template <class T>
    FieldsSize& s(std::string_view, const T&) {
        return add(2);
    }
    template <class T>
    FieldsSize& n(std::string_view, const T&) {
        return add(4);
    }
    template <class T>
    FieldsSize& i16(std::string_view, const T&) {
        return add(2);
    }
    FieldsSize& i64(std::string_view, const UInt64&) { return add(8); }
    FieldsSize& sz(std::string_view, const std::string&, size_t width) { return add(width); }
    FieldsSize& text16(std::string_view, const std::string&) { return add(2); }
    FieldsSize& textI32(std::string_view, const std::string&) { return add(4); }
    template <class... Texts>
    FieldsSize& strListInto(std::string_view, const Texts&...) {
        return add(1);
    }
    FieldsSize& strList(std::string_view, const std::vector<std::string>&) { return add(1); }
    template <class T, class Table = fieldtable::OwnTable>
    FieldsSize& list8(std::string_view, const std::vector<T>&, Table = {}) {
        return add(1);
    }
    template <class T, class Table = fieldtable::OwnTable>
    FieldsSize& list16(std::string_view, const std::vector<T>&, Table = {}) {
        return add(2);
    }
    template <class T, class Table = fieldtable::OwnTable>
    FieldsSize& list32(std::string_view, const std::vector<T>&, Table = {}) {
        return add(4);
    }
    template <class T, class Table = fieldtable::OwnTable>
    FieldsSize& listI32(std::string_view, const std::vector<T>&, Table = {}) {
        return add(4);
    }
    template <class T, class Count, class Table = fieldtable::OwnTable>
    FieldsSize& counted(std::string_view, const std::vector<T>&, const Count&, Table = {}) {
        return *this;
    }

    size_t bytes = 0;

private:
    FieldsSize& add(size_t count) {
        bytes += count;
        return *this;
    }
};

}  // namespace game
