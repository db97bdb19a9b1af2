#include "game/net/vo/SendFields.h"

#include <stdexcept>

namespace game {

SendFields& SendFields::add(std::string_view name, WireKind kind, rt::Value value, uint32_t width) {
    if (name.empty() || name == "protocol")
        throw std::invalid_argument("SendFields: a field needs its own name");
    for (const auto& field : _layout)
        if (field.name == name)
            throw std::invalid_argument("SendFields: field declared twice: " + field.name);
    _layout.push_back({std::string(name), kind, width, false});
    _values.emplace_back(std::string(name), std::move(value));
    return *this;
}

SendFields& SendFields::c(std::string_view name, int64_t value) {
    return add(name, WireKind::U8, rt::Value(value));
}
SendFields& SendFields::s(std::string_view name, int64_t value) {
    return add(name, WireKind::U16, rt::Value(value));
}
SendFields& SendFields::n(std::string_view name, int64_t value) {
    return add(name, WireKind::U32, rt::Value(value));
}
SendFields& SendFields::i64(std::string_view name, UInt64 value) {
    return add(name, WireKind::U64Pair, rt::Value(value.toString()));
}
SendFields& SendFields::sz(std::string_view name, std::string_view text, uint32_t width) {
    return add(name, WireKind::FixedText, rt::Value(std::string(text)), width);
}
SendFields& SendFields::amf16(std::string_view name, const std::optional<std::string>& text) {
    return add(name, WireKind::AmfText16, text ? rt::Value(*text) : rt::Value::null());
}
SendFields& SendFields::amf32(std::string_view name, const std::optional<std::string>& text) {
    return add(name, WireKind::AmfText32, text ? rt::Value(*text) : rt::Value::null());
}
SendFields& SendFields::tail(std::string_view name, std::string_view text) {
    return add(name, WireKind::TailText, rt::Value(std::string(text)));
}
SendFields& SendFields::list32(std::string_view name, const std::vector<uint32_t>& values) {
    rt::Value list = rt::Value::array();
    for (uint32_t v : values) list.push(rt::Value(v));
    return add(name, WireKind::U32List, std::move(list));
}

SendFields& SendFields::secret() {
    if (_layout.empty()) throw std::logic_error("SendFields: secret() before any field");
    _layout.back().secret = true;
    return *this;
}

}  // namespace game
