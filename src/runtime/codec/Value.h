#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class Value;

using ValueMembers = std::vector<std::pair<std::string, Value>>;

// An array with a dense part and an associative part, as AMF arrays have.
struct ValueArray {
    std::vector<Value> dense;
    ValueMembers associative;
};

// An object with an optional class name; `members` holds the sealed members
// first (`sealedCount` of them), then the dynamic ones.
struct ValueObject {
    std::string className;
    ValueMembers members;
    size_t sealedCount = 0;
    bool isDynamic = true;
    // A typed record built from this object when its class name is registered
    // with AmfClassRegistry (configuration rows, for instance); empty otherwise.
    std::any record;

    // The record as the type its factory returned, or null.
    template <typename T>
    const T* recordAs() const {
        return std::any_cast<T>(&record);
    }
};

struct ValueDate {
    double millis = 0;  // milliseconds since 1970-01-01 UTC
    bool operator==(const ValueDate&) const = default;
};

struct ValueXml {
    std::string text;
    // The legacy XML document kind rather than E4X XML; kept so that a value
    // is written back as it was read.
    bool document = false;
    bool operator==(const ValueXml&) const = default;
};

// The dynamic value that AMF, JSON and the key/value store exchange.
class Value {
public:
    enum class Type { Undefined, Null, Bool, Int, Double, String, Date, Array, Object, Bytes, Xml };
    struct Null {
        bool operator==(const Null&) const = default;
    };
    struct Undefined {
        bool operator==(const Undefined&) const = default;
    };
    using Bytes = std::vector<uint8_t>;

    Value() = default;
    Value(std::nullptr_t) : _v(Null{}) {}
    Value(bool b) : _v(b) {}
    Value(int i) : _v(static_cast<int64_t>(i)) {}
    Value(int64_t i) : _v(i) {}
    Value(uint32_t i) : _v(static_cast<int64_t>(i)) {}
    Value(double d) : _v(d) {}
    Value(const char* s) : _v(std::string(s)) {}
    Value(std::string s) : _v(std::move(s)) {}
    Value(ValueDate d) : _v(d) {}
    Value(ValueXml x) : _v(std::move(x)) {}
    Value(std::shared_ptr<ValueArray> a) : _v(std::move(a)) {}
    Value(std::shared_ptr<ValueObject> o) : _v(std::move(o)) {}
    Value(std::shared_ptr<Bytes> b) : _v(std::move(b)) {}

    static Value null() { return Value(nullptr); }
    static Value array(std::vector<Value> dense = {});
    static Value object(std::string className = {});
    static Value bytes(Bytes data);

    Type type() const { return static_cast<Type>(_v.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isBytes() const { return type() == Type::Bytes; }

    // Typed reads; a value of another kind reads as the fallback.
    bool asBool(bool fallback = false) const;
    int64_t asInt(int64_t fallback = 0) const;  // doubles are truncated toward zero
    double asDouble(double fallback = 0) const;
    const std::string& asString() const;  // "" when not a string
    // Text of a string or number as the game prints it (integers without ".0").
    std::string toText() const;

    const ValueArray* asArray() const;
    ValueArray* asArray();
    const ValueObject* asObject() const;
    ValueObject* asObject();
    const Bytes* asBytes() const;
    const ValueDate* asDate() const;
    const ValueXml* asXml() const;

    // Member access on objects (and associative array members); a missing
    // member reads as undefined.
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    // Sets a member of an object, adding it as a dynamic member when new.
    void set(std::string_view key, Value value);
    // Dense element access on arrays; out of range reads as undefined.
    const Value& operator[](size_t index) const;
    size_t size() const;  // dense length of arrays, member count of objects
    void push(Value value);

    // Deep comparison (shared parts compare by content); numbers compare by
    // value, so 3 equals 3.0.
    bool operator==(const Value& other) const;

private:
    std::variant<Undefined, Null, bool, int64_t, double, std::string, ValueDate, std::shared_ptr<ValueArray>,
                 std::shared_ptr<ValueObject>, std::shared_ptr<Bytes>, ValueXml>
        _v;
};

}  // namespace rt
