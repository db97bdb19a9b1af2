#pragma once

// Builds configuration database files for the tests, the fuzz seeds and the
// benchmark: a header text, then records of tables, all LZMA-compressed.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/Lzma.h"
#include "runtime/codec/Value.h"

namespace configtest {

using Bytes = std::vector<uint8_t>;

// A row object of class `className`; sealed members, as typed rows are written.
inline rt::Value row(const std::string& className,
                     std::initializer_list<std::pair<std::string, rt::Value>> members, bool sealed = true) {
    rt::Value value = rt::Value::object(className);
    rt::ValueObject* object = value.asObject();
    for (const auto& [name, member] : members) object->members.emplace_back(name, member);
    if (sealed) {
        object->sealedCount = object->members.size();
        object->isDynamic = false;
    }
    return value;
}

// A table value: an anonymous object whose members are the rows by key text.
inline rt::Value table(std::initializer_list<std::pair<std::string, rt::Value>> rows) {
    rt::Value value = rt::Value::object();
    for (const auto& [key, member] : rows) value.asObject()->members.emplace_back(key, member);
    return value;
}

inline void putU16(Bytes& out, size_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

inline void putU32(Bytes& out, size_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

class ConfigDatabaseBytes {
public:
    explicit ConfigDatabaseBytes(const std::string& header = "sarnholt test database") {
        // Reserved first: GCC 12 at -O3 takes the insert after the pushes for an overflow.
        _plain.reserve(2 + header.size());
        putU16(_plain, header.size());
        _plain.insert(_plain.end(), header.begin(), header.end());
    }

    // One record; `padding` bytes after the value count into its size.
    ConfigDatabaseBytes& record(const std::string& name, const rt::Value& value, size_t padding = 0) {
        Bytes amf = rt::Amf3Writer::encode(value);
        amf.insert(amf.end(), padding, 0xEE);
        return recordBytes(name, amf);
    }
    // A record around bytes given as they are.
    ConfigDatabaseBytes& recordBytes(const std::string& name, const Bytes& amf,
                                     size_t declaredSize = SIZE_MAX) {
        putU32(_plain, declaredSize == SIZE_MAX ? amf.size() : declaredSize);
        putU16(_plain, name.size());
        _plain.insert(_plain.end(), name.begin(), name.end());
        _plain.insert(_plain.end(), amf.begin(), amf.end());
        return *this;
    }
    ConfigDatabaseBytes& raw(const Bytes& bytes) {
        _plain.insert(_plain.end(), bytes.begin(), bytes.end());
        return *this;
    }

    const Bytes& plain() const { return _plain; }
    Bytes file() const { return rt::Lzma::compress(_plain); }

private:
    Bytes _plain;
};

}  // namespace configtest
