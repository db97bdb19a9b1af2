#include "runtime/codec/Amf0Writer.h"

#include <stdexcept>
#include <string>

namespace rt {

Amf0Writer::Amf0Writer(std::vector<uint8_t>& out) : _bytes(out), _out(out) {}

Amf0Writer::~Amf0Writer() = default;

void Amf0Writer::writeShortString(std::string_view text) {
    if (text.size() > 0xFFFF) throw std::invalid_argument("AMF 0: a member name longer than 65535 bytes");
    _out.writeU16(static_cast<uint16_t>(text.size()));
    _out.writeText(text);
}

void Amf0Writer::writeMembers(const ValueMembers& members) {
    for (const auto& [name, value] : members) {
        if (name.empty()) throw std::invalid_argument("AMF 0: a member needs a name");
        writeShortString(name);
        writeValue(value);
    }
    _out.writeU16(0);
    _out.writeU8(0x09);
}

bool Amf0Writer::writeReferenceOrRegister(const void* identity) {
    auto it = _objects.find(identity);
    if (it != _objects.end()) {
        _out.writeU8(0x07);
        _out.writeU16(static_cast<uint16_t>(it->second));
        return true;
    }
    // References are 16 bits wide; later objects are written whole.
    if (_objectCount <= 0xFFFF) _objects.emplace(identity, _objectCount);
    ++_objectCount;
    return false;
}

void Amf0Writer::writeValue(const Value& value) {
    switch (value.type()) {
        case Value::Type::Undefined:
            _out.writeU8(0x06);
            return;
        case Value::Type::Null:
            _out.writeU8(0x05);
            return;
        case Value::Type::Bool:
            _out.writeU8(0x01);
            _out.writeU8(value.asBool() ? 1 : 0);
            return;
        case Value::Type::Int:
        case Value::Type::Double:
            _out.writeU8(0x00);
            _out.writeDouble(value.asDouble());
            return;
        case Value::Type::String: {
            const std::string& text = value.asString();
            if (text.size() > 0xFFFF) {
                _out.writeU8(0x0C);
                if (text.size() > UINT32_MAX) throw std::invalid_argument("AMF 0: text too long to encode");
                _out.writeU32(static_cast<uint32_t>(text.size()));
                _out.writeText(text);
            } else {
                _out.writeU8(0x02);
                writeShortString(text);
            }
            return;
        }
        case Value::Type::Date:
            _out.writeU8(0x0B);
            _out.writeDouble(value.asDate()->millis);
            _out.writeU16(0);
            return;
        case Value::Type::Xml: {
            const std::string& text = value.asXml()->text;
            if (text.size() > UINT32_MAX) throw std::invalid_argument("AMF 0: XML too long to encode");
            _out.writeU8(0x0F);
            _out.writeU32(static_cast<uint32_t>(text.size()));
            _out.writeText(text);
            return;
        }
        case Value::Type::Array: {
            const ValueArray* array = value.asArray();
            if (writeReferenceOrRegister(array)) return;
            if (array->dense.size() > UINT32_MAX)
                throw std::invalid_argument("AMF 0: array too long to encode");
            if (array->associative.empty()) {
                _out.writeU8(0x0A);
                _out.writeU32(static_cast<uint32_t>(array->dense.size()));
                for (const auto& element : array->dense) writeValue(element);
                return;
            }
            _out.writeU8(0x08);
            _out.writeU32(static_cast<uint32_t>(array->dense.size() + array->associative.size()));
            for (size_t i = 0; i < array->dense.size(); ++i) {
                writeShortString(std::to_string(i));
                writeValue(array->dense[i]);
            }
            writeMembers(array->associative);
            return;
        }
        case Value::Type::Object: {
            const ValueObject* object = value.asObject();
            if (writeReferenceOrRegister(object)) return;
            if (object->className.empty()) {
                _out.writeU8(0x03);
            } else {
                _out.writeU8(0x10);
                writeShortString(object->className);
            }
            writeMembers(object->members);
            return;
        }
        case Value::Type::Bytes:
            writeAmf3(value);
            return;
    }
}

void Amf0Writer::writeAmf3(const Value& value) {
    _out.writeU8(0x11);
    if (!_amf3) _amf3 = std::make_unique<Amf3Writer>(_bytes);
    _amf3->writeValue(value);
}

}  // namespace rt
