#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "game/configs/database/ConfigConvert.h"
#include "runtime/codec/Value.h"

namespace game {

class ConfigTableReader;
class DataBaseVo;

// The declared types of configuration row fields.
enum class FieldKind { U32, I32, Real, Text };

// One field of a row type: the member name in the file, its type, and how to
// store a value into it and read it back.
struct FieldSpec {
    std::string_view name;
    FieldKind kind;
    void (*store)(DataBaseVo& row, const rt::Value& value);
    rt::Value (*load)(const DataBaseVo& row);
    // What `store` does with an integer, a real or a text value, for readers
    // that decode the file's values without making an rt::Value of each.
    void (*storeWhole)(DataBaseVo& row, int64_t value);
    void (*storeNumber)(DataBaseVo& row, double value);
    void (*storeText)(DataBaseVo& row, std::string_view value);
    // Where the member lies in its row, in bytes from the row's DataBaseVo
    // part: readers of many rows store the common kinds there directly.
    ptrdiff_t offset = -1;

    // `store`, through the store of the value's kind for the common kinds.
    void storeValue(DataBaseVo& row, const rt::Value& value) const {
        switch (value.type()) {
            case rt::Value::Type::Int:
                storeWhole(row, value.asInt());
                break;
            case rt::Value::Type::Double:
                storeNumber(row, value.asDouble());
                break;
            case rt::Value::Type::String:
                storeText(row, value.asString());
                break;
            default:
                store(row, value);
        }
    }
};

namespace detail {

template <typename M>
struct MemberOf;
template <typename C, typename T>
struct MemberOf<T C::*> {
    using Row = C;
    using Type = T;
};

template <typename T>
constexpr FieldKind kindOf() {
    if constexpr (std::is_same_v<T, uint32_t>)
        return FieldKind::U32;
    else if constexpr (std::is_same_v<T, int32_t>)
        return FieldKind::I32;
    else if constexpr (std::is_same_v<T, double>)
        return FieldKind::Real;
    else {
        static_assert(std::is_same_v<T, std::string>, "row fields are u32, i32, real or text");
        return FieldKind::Text;
    }
}

template <typename T>
T convert(const rt::Value& value) {
    if constexpr (std::is_same_v<T, uint32_t>)
        return ConfigConvert::toU32(value);
    else if constexpr (std::is_same_v<T, int32_t>)
        return ConfigConvert::toI32(value);
    else if constexpr (std::is_same_v<T, double>)
        return ConfigConvert::toNumber(value);
    else
        return ConfigConvert::toText(value);
}

// The conversions of `convert` for a value of a known kind.
template <typename T>
T fromWhole(int64_t whole) {
    if constexpr (std::is_same_v<T, uint32_t>)
        return ConfigConvert::wholeToU32(whole);
    else if constexpr (std::is_same_v<T, int32_t>)
        return ConfigConvert::wholeToI32(whole);
    else if constexpr (std::is_same_v<T, double>)
        return static_cast<double>(whole);
    else
        return std::to_string(whole);
}

template <typename T>
T fromNumber(double number) {
    if constexpr (std::is_same_v<T, uint32_t>)
        return ConfigConvert::toU32(number);
    else if constexpr (std::is_same_v<T, int32_t>)
        return ConfigConvert::toI32(number);
    else if constexpr (std::is_same_v<T, double>)
        return number;
    else
        return ConfigConvert::numberText(number);
}

template <typename T>
T fromText(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>)
        return std::string(text);
    else
        return fromNumber<T>(ConfigConvert::parseNumber(text));
}

// The offset of `Member` from the DataBaseVo part of its row, measured on one
// row (row types have virtual members, so offsetof does not apply).
template <auto Member>
ptrdiff_t memberOffset() {
    using Row = typename MemberOf<decltype(Member)>::Row;
    static const ptrdiff_t offset = [] {
        Row probe;
        const DataBaseVo& base = probe;
        return reinterpret_cast<const char*>(&(probe.*Member)) - reinterpret_cast<const char*>(&base);
    }();
    return offset;
}

}  // namespace detail

// The description of the field `Member` (a pointer to a member of a row type).
template <auto Member>
FieldSpec field(std::string_view name) {
    using Info = detail::MemberOf<decltype(Member)>;
    using Row = typename Info::Row;
    using T = typename Info::Type;
    return FieldSpec{
        name,
        detail::kindOf<T>(),
        [](DataBaseVo& row, const rt::Value& value) {
            static_cast<Row&>(row).*Member = detail::convert<T>(value);
        },
        [](const DataBaseVo& row) { return rt::Value(static_cast<const Row&>(row).*Member); },
        [](DataBaseVo& row, int64_t value) { static_cast<Row&>(row).*Member = detail::fromWhole<T>(value); },
        [](DataBaseVo& row, double value) { static_cast<Row&>(row).*Member = detail::fromNumber<T>(value); },
        [](DataBaseVo& row, std::string_view value) {
            if constexpr (std::is_same_v<T, std::string>)
                (static_cast<Row&>(row).*Member).assign(value);
            else
                static_cast<Row&>(row).*Member = detail::fromText<T>(value);
        },
        detail::memberOffset<Member>(),
    };
}

// A field's name in the file, as a template argument.
template <size_t N>
struct FieldName {
    char text[N];
    constexpr FieldName(const char (&name)[N]) {  // NOLINT: made from a literal on purpose
        for (size_t i = 0; i < N; ++i) text[i] = name[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// The field `Member` named `Name` in the file, known at compile time, for a
// row type's field list (`rowFields`, RowFields.h).
template <auto Member, FieldName Name>
struct RowField {
    static constexpr auto member = Member;
    using Row = typename detail::MemberOf<decltype(Member)>::Row;
    using Type = typename detail::MemberOf<decltype(Member)>::Type;
    static FieldSpec spec() { return field<Member>(Name.view()); }
};

// A field whose file name is the member's own name, for `rowFields`.
#define CFG_FIELD(Row, member) ::game::RowField<&Row::member, #member>

// The fields of one row type, found by name.
class FieldTable {
public:
    // Reads on the rows of a table of `rowType` whose sealed members are the
    // fields in their order, each a dynamic member of the table, up to the
    // end of the table's members.
    using RowReader = void (*)(ConfigTableReader& reader);

    // Throws std::invalid_argument for two fields of one name.
    FieldTable(std::initializer_list<FieldSpec> fields);
    // With a reader compiled for the fields of `rowType` in their order.
    FieldTable(std::initializer_list<FieldSpec> fields, RowReader reader, const std::type_info& rowType);

    std::span<const FieldSpec> fields() const { return _fields; }
    const FieldSpec* find(std::string_view name) const;

    // Stores each member that names a field into it; other members are skipped.
    void fill(DataBaseVo& row, const rt::ValueMembers& members) const;
    // `find` for members that come in one order from row to row: the field
    // after the one found last (`hint`, updated) is tried first.
    const FieldSpec* findFrom(std::string_view name, size_t& hint) const;
    // The compiled reader of rows whose sealed members are `names`, for a
    // table of `rowType`; null where the names are not the fields in their
    // order, or the reader was compiled for another row type.
    RowReader rowReader(std::span<const std::string_view> names, const std::type_info& rowType) const;

private:
    std::vector<FieldSpec> _fields;
    RowReader _rowReader = nullptr;
    const std::type_info* _rowReaderType = nullptr;
    std::vector<uint16_t> _byName;  // indexes of _fields in name order
};

}  // namespace game
