#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/codec/AmfOutput.h"
#include "runtime/codec/Value.h"

namespace rt {

// Encodes rt::Value as AMF 3, appending to a byte vector. Whole numbers in the
// 29-bit range become integers, other numbers doubles; repeated strings,
// shared arrays, objects and byte arrays, and repeated traits are written as
// references. A dynamic member with an empty name cannot be encoded and throws
// std::invalid_argument.
class Amf3Writer {
public:
    explicit Amf3Writer(std::vector<uint8_t>& out) : _out(out) {}

    static std::vector<uint8_t> encode(const Value& value);

    void writeValue(const Value& value);

private:
    void writeString(std::string_view text);
    void writeNumber(const Value& value);
    void writeArray(const ValueArray& array);
    void writeObject(const ValueObject& object);
    void writeXml(const ValueXml& xml);
    // Writes the reference and returns true when `identity` was written before;
    // otherwise gives it the next object index.
    bool writeReferenceOrRegister(const void* identity);

    AmfOutput _out;
    std::unordered_map<std::string, uint32_t> _strings;
    std::unordered_map<const void*, uint32_t> _objects;
    std::unordered_map<std::string, uint32_t> _traits;
    uint32_t _objectCount = 0;
};

}  // namespace rt
