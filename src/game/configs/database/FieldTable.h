#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/configs/database/ConfigConvert.h"
#include "runtime/codec/Value.h"

namespace game {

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
    };
}

// A field whose file name is the member's own name.
#define CFG_FIELD(Row, member) ::game::field<&Row::member>(#member)

// The fields of one row type, found by name.
class FieldTable {
public:
    // Throws std::invalid_argument for two fields of one name.
    FieldTable(std::initializer_list<FieldSpec> fields);

    std::span<const FieldSpec> fields() const { return _fields; }
    const FieldSpec* find(std::string_view name) const;

    // Stores each member that names a field into it; other members are skipped.
    void fill(DataBaseVo& row, const rt::ValueMembers& members) const;

private:
    // Rows of one table carry their members in one order; the field after the
    // one found last is tried first.
    const FieldSpec* findFrom(std::string_view name, size_t& hint) const;

    std::vector<FieldSpec> _fields;
    std::vector<uint16_t> _byName;  // indexes of _fields in name order
};

}  // namespace game
