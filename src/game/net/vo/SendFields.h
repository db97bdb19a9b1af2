#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/core/UInt64.h"
#include "runtime/codec/Value.h"

namespace game {

// The wire type of a request field, named after the field-name prefixes.
enum class WireKind {
    U8,         // c
    U16,        // s
    U32,        // n
    U64Pair,    // i64
    FixedText,  // sz, `width` bytes
    AmfText16,  // sz, AmfSizedText with a u16 length
    AmfText32,  // sz, AmfSizedText with an i32 length
    TailText,   // sz, the UTF-8 to the end of the frame
    U32List,    // the values of a list, each u32, without a count
};

struct WireField {
    std::string name;
    WireKind kind = WireKind::U32;
    uint32_t width = 0;   // bytes of a FixedText
    bool secret = false;  // masked in log lines

    bool operator==(const WireField&) const = default;
};

using WireLayout = std::vector<WireField>;

// Collects the fields of a request record in declaration order: their wire
// layout, which the generic writer step follows, and their values by name,
// which `SendVo::code()` returns. In the values a U64Pair is its decimal text,
// an absent text null and a list an array of numbers.
class SendFields {
public:
    SendFields& c(std::string_view name, int64_t value);
    SendFields& s(std::string_view name, int64_t value);
    SendFields& n(std::string_view name, int64_t value);
    SendFields& i64(std::string_view name, UInt64 value);
    SendFields& sz(std::string_view name, std::string_view text, uint32_t width);
    SendFields& amf16(std::string_view name, const std::optional<std::string>& text);
    SendFields& amf32(std::string_view name, const std::optional<std::string>& text);
    SendFields& tail(std::string_view name, std::string_view text);
    SendFields& list32(std::string_view name, const std::vector<uint32_t>& values);
    // Marks the field declared last as a credential, never shown in a log line.
    SendFields& secret();

    const WireLayout& layout() const { return _layout; }
    const rt::ValueMembers& values() const { return _values; }

private:
    SendFields& add(std::string_view name, WireKind kind, rt::Value value, uint32_t width = 0);

    WireLayout _layout;
    rt::ValueMembers _values;
};

}  // namespace game
