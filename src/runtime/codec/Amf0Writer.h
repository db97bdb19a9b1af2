#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/codec/Amf3Writer.h"
#include "runtime/codec/AmfOutput.h"
#include "runtime/codec/Value.h"

namespace rt {

// Encodes rt::Value as AMF 0, appending to a byte vector: numbers as doubles,
// long texts as long strings, arrays with named members as ECMA arrays, named
// classes as typed objects, shared arrays and objects as references. Byte
// arrays have no AMF 0 form and go through the AMF 3 switch.
class Amf0Writer {
public:
    explicit Amf0Writer(std::vector<uint8_t>& out);
    ~Amf0Writer();

    void writeValue(const Value& value);
    // The AMF 3 switch marker and one AMF 3 value; the AMF 3 reference tables
    // last as long as this writer, as the readers expect.
    void writeAmf3(const Value& value);

private:
    void writeShortString(std::string_view text);
    void writeMembers(const ValueMembers& members);
    bool writeReferenceOrRegister(const void* identity);

    std::vector<uint8_t>& _bytes;
    AmfOutput _out;
    std::unordered_map<const void*, uint32_t> _objects;
    uint32_t _objectCount = 0;
    std::unique_ptr<Amf3Writer> _amf3;
};

}  // namespace rt
