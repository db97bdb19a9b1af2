/*
 * Builds, reads, changes and compares Value, a variant that keeps scalars, strings, dates and XML
 * inline and arrays, objects and byte buffers behind shared pointers. Access with the wrong kind
 * does not throw: reads give a fallback, a null pointer or a shared empty constant, and changes do
 * nothing. Named lookups and set() work on an object's members or an array's associative part,
 * while indexes and push() reach only the dense part.
 */
#include "runtime/codec/Value.h"

#include <cmath>

#include <fmt/format.h>

namespace rt {
namespace {
// Lookups that find nothing return a reference to this, so it has to outlive the call, and lookups
// can be chained through a missing member.
const Value kUndefined;
const std::string kEmpty;
}  // namespace

Value Value::array(std::vector<Value> dense) {
    auto a = std::make_shared<ValueArray>();
    a->dense = std::move(dense);
    return Value(std::move(a));
}

Value Value::object(std::string className) {
    auto o = std::make_shared<ValueObject>();
    o->className = std::move(className);
    return Value(std::move(o));
}

Value Value::bytes(Bytes data) {
    return Value(std::make_shared<Bytes>(std::move(data)));
}

bool Value::asBool(bool fallback) const {
    if (auto b = std::get_if<bool>(&_v)) return *b;
    return fallback;
}

// Doubles are cut toward zero, 2.9 to 2 and -2.9 to -2. The bound lies just under 2^63, beyond
// which the cast would be undefined. Strings are not parsed: "7" gives the fallback.
int64_t Value::asInt(int64_t fallback) const {
    if (auto i = std::get_if<int64_t>(&_v)) return *i;
    if (auto d = std::get_if<double>(&_v)) {
        if (std::isfinite(*d) && std::fabs(*d) < 9.2e18) return static_cast<int64_t>(*d);
        return fallback;
    }
    return fallback;
}

double Value::asDouble(double fallback) const {
    if (auto d = std::get_if<double>(&_v)) return *d;
    if (auto i = std::get_if<int64_t>(&_v)) return static_cast<double>(*i);
    return fallback;
}

const std::string& Value::asString() const {
    if (auto s = std::get_if<std::string>(&_v)) return *s;
    return kEmpty;
}

std::string Value::toText() const {
    switch (type()) {
        case Type::String:
            return asString();
        case Type::Int:
            return std::to_string(std::get<int64_t>(_v));
        case Type::Double: {
            double d = std::get<double>(_v);
            if (std::isnan(d)) return "NaN";
            if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
            // Whole doubles print like integers, 3.0 as "3"; the bound keeps the cast within
            // int64_t.
            if (d == std::trunc(d) && std::fabs(d) < 1e15) return fmt::format("{}", static_cast<int64_t>(d));
            return fmt::format("{}", d);
        }
        case Type::Bool:
            return std::get<bool>(_v) ? "true" : "false";
        case Type::Null:
            return "null";
        case Type::Undefined:
            return "undefined";
        case Type::Xml:
            return std::get<ValueXml>(_v).text;
        // Arrays, objects, byte buffers and dates have no text form here and give an empty string.
        default:
            return {};
    }
}

const ValueArray* Value::asArray() const {
    auto p = std::get_if<std::shared_ptr<ValueArray>>(&_v);
    return p ? p->get() : nullptr;
}
ValueArray* Value::asArray() {
    auto p = std::get_if<std::shared_ptr<ValueArray>>(&_v);
    return p ? p->get() : nullptr;
}
const ValueObject* Value::asObject() const {
    auto p = std::get_if<std::shared_ptr<ValueObject>>(&_v);
    return p ? p->get() : nullptr;
}
ValueObject* Value::asObject() {
    auto p = std::get_if<std::shared_ptr<ValueObject>>(&_v);
    return p ? p->get() : nullptr;
}
const Value::Bytes* Value::asBytes() const {
    auto p = std::get_if<std::shared_ptr<Bytes>>(&_v);
    return p ? p->get() : nullptr;
}
const ValueDate* Value::asDate() const {
    return std::get_if<ValueDate>(&_v);
}
const ValueXml* Value::asXml() const {
    return std::get_if<ValueXml>(&_v);
}

// A linear search in stored order, where the first of several equal names wins.
static const Value* findMember(const ValueMembers& members, std::string_view key) {
    for (auto& [name, value] : members)
        if (name == key) return &value;
    return nullptr;
}

// On an array the key "0" searches the named members and does not reach the first dense element.
const Value& Value::operator[](std::string_view key) const {
    const Value* found = nullptr;
    if (auto o = asObject())
        found = findMember(o->members, key);
    else if (auto a = asArray())
        found = findMember(a->associative, key);
    return found ? *found : kUndefined;
}

// Tells a member stored as undefined from a missing one, which operator[] cannot do.
bool Value::has(std::string_view key) const {
    if (auto o = asObject()) return findMember(o->members, key) != nullptr;
    if (auto a = asArray()) return findMember(a->associative, key) != nullptr;
    return false;
}

// An existing member is replaced in place, so it keeps its position; a new one goes last.
void Value::set(std::string_view key, Value value) {
    ValueMembers* members = nullptr;
    if (auto o = asObject())
        members = &o->members;
    else if (auto a = asArray())
        members = &a->associative;
    if (!members) return;
    for (auto& [name, v] : *members) {
        if (name == key) {
            v = std::move(value);
            return;
        }
    }
    members->emplace_back(std::string(key), std::move(value));
}

const Value& Value::operator[](size_t index) const {
    if (auto a = asArray(); a && index < a->dense.size()) return a->dense[index];
    return kUndefined;
}

// Named members of an array are not counted, and strings count bytes, not characters.
size_t Value::size() const {
    if (auto a = asArray()) return a->dense.size();
    if (auto o = asObject()) return o->members.size();
    if (auto b = asBytes()) return b->size();
    if (auto s = std::get_if<std::string>(&_v)) return s->size();
    return 0;
}

void Value::push(Value value) {
    if (auto a = asArray()) a->dense.push_back(std::move(value));
}

bool Value::operator==(const Value& other) const {
    // Numbers compare by value whatever their kind: codecs turn whole doubles
    // into integers and back.
    if (isNumber() && other.isNumber()) {
        // Two integers are compared as such, because as doubles 9007199254740992 and
        // 9007199254740993 would be equal.
        if (isInt() && other.isInt()) return asInt() == other.asInt();
        return asDouble() == other.asDouble();
    }
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Array: {
            auto a = asArray();
            auto b = other.asArray();
            // The pointer check makes one shared array equal to itself without walking it, even if
            // it holds NaN. Named members must match in order as well.
            return a == b || (a->dense == b->dense && a->associative == b->associative);
        }
        case Type::Object: {
            auto a = asObject();
            auto b = other.asObject();
            // Only the class name and the members count; sealedCount and isDynamic do not take
            // part.
            return a == b || (a->className == b->className && a->members == b->members);
        }
        case Type::Bytes:
            return *asBytes() == *other.asBytes();
        default:
            return _v == other._v;
    }
}

}  // namespace rt
