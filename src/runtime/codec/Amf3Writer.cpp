#include "runtime/codec/Amf3Writer.h"

#include <cmath>
#include <stdexcept>

namespace rt {
namespace {
constexpr int64_t kIntMin = -(int64_t{1} << 28);
constexpr int64_t kIntMax = (int64_t{1} << 28) - 1;
}  // namespace

std::vector<uint8_t> Amf3Writer::encode(const Value& value) {
    std::vector<uint8_t> out;
    Amf3Writer writer(out);
    writer.writeValue(value);
    return out;
}

void Amf3Writer::writeValue(const Value& value) {
    switch (value.type()) {
        case Value::Type::Undefined:
            _out.writeU8(0x00);
            return;
        case Value::Type::Null:
            _out.writeU8(0x01);
            return;
        case Value::Type::Bool:
            _out.writeU8(value.asBool() ? 0x03 : 0x02);
            return;
        case Value::Type::Int:
        case Value::Type::Double:
            writeNumber(value);
            return;
        case Value::Type::String:
            _out.writeU8(0x06);
            writeString(value.asString());
            return;
        case Value::Type::Date:
            // Dates are values here, never shared, but still take an object index.
            _out.writeU8(0x08);
            ++_objectCount;
            _out.writeU29(1);
            _out.writeDouble(value.asDate()->millis);
            return;
        case Value::Type::Xml:
            writeXml(*value.asXml());
            return;
        case Value::Type::Array:
            _out.writeU8(0x09);
            if (!writeReferenceOrRegister(value.asArray())) writeArray(*value.asArray());
            return;
        case Value::Type::Object:
            _out.writeU8(0x0A);
            if (!writeReferenceOrRegister(value.asObject())) writeObject(*value.asObject());
            return;
        case Value::Type::Bytes: {
            _out.writeU8(0x0C);
            const auto* bytes = value.asBytes();
            if (writeReferenceOrRegister(bytes)) return;
            if (bytes->size() >= AmfOutput::kU29Limit / 2)
                throw std::invalid_argument("AMF 3: byte array too long to encode");
            _out.writeU29(static_cast<uint32_t>(bytes->size() << 1) | 1);
            _out.writeBytes(*bytes);
            return;
        }
    }
}

void Amf3Writer::writeNumber(const Value& value) {
    int64_t whole = 0;
    bool isWhole = false;
    if (value.isInt()) {
        whole = value.asInt();
        isWhole = true;
    } else {
        double d = value.asDouble();
        // -0 stays a double so that its sign survives.
        if (std::isfinite(d) && d == std::trunc(d) && d >= kIntMin && d <= kIntMax &&
            !(d == 0 && std::signbit(d))) {
            whole = static_cast<int64_t>(d);
            isWhole = true;
        }
    }
    if (isWhole && whole >= kIntMin && whole <= kIntMax) {
        _out.writeU8(0x04);
        _out.writeU29(static_cast<uint32_t>(whole) & 0x1FFFFFFF);
        return;
    }
    _out.writeU8(0x05);
    _out.writeDouble(value.asDouble());
}

void Amf3Writer::writeString(std::string_view text) {
    if (text.empty()) {
        _out.writeU8(0x01);
        return;
    }
    if (auto it = _strings.find(std::string(text)); it != _strings.end()) {
        _out.writeU29(it->second << 1);
        return;
    }
    if (text.size() >= AmfOutput::kU29Limit / 2)
        throw std::invalid_argument("AMF 3: string too long to encode");
    _out.writeU29(static_cast<uint32_t>(text.size() << 1) | 1);
    _out.writeText(text);
    uint32_t index = static_cast<uint32_t>(_strings.size());
    _strings.emplace(std::string(text), index);
}

void Amf3Writer::writeXml(const ValueXml& xml) {
    _out.writeU8(xml.document ? 0x07 : 0x0B);
    ++_objectCount;
    if (xml.text.size() >= AmfOutput::kU29Limit / 2)
        throw std::invalid_argument("AMF 3: XML too long to encode");
    _out.writeU29(static_cast<uint32_t>(xml.text.size() << 1) | 1);
    _out.writeText(xml.text);
}

bool Amf3Writer::writeReferenceOrRegister(const void* identity) {
    auto [it, added] = _objects.emplace(identity, _objectCount);
    if (!added) {
        _out.writeU29(it->second << 1);
        return true;
    }
    ++_objectCount;
    return false;
}

void Amf3Writer::writeArray(const ValueArray& array) {
    if (array.dense.size() >= AmfOutput::kU29Limit / 2)
        throw std::invalid_argument("AMF 3: array too long to encode");
    _out.writeU29(static_cast<uint32_t>(array.dense.size() << 1) | 1);
    for (const auto& [name, value] : array.associative) {
        if (name.empty()) throw std::invalid_argument("AMF 3: an array member needs a name");
        writeString(name);
        writeValue(value);
    }
    writeString("");
    for (const auto& value : array.dense) writeValue(value);
}

void Amf3Writer::writeObject(const ValueObject& object) {
    size_t sealed =
        object.isDynamic ? std::min(object.sealedCount, object.members.size()) : object.members.size();
    std::string key = object.className;
    key += object.isDynamic ? "\x01"
                              "d"
                            : "\x01"
                              "s";
    for (size_t i = 0; i < sealed; ++i) {
        key += '\0';
        key += object.members[i].first;
    }
    if (auto it = _traits.find(key); it != _traits.end()) {
        _out.writeU29((it->second << 2) | 1);
    } else {
        if (sealed >= (AmfOutput::kU29Limit >> 4))
            throw std::invalid_argument("AMF 3: too many sealed members");
        _out.writeU29(static_cast<uint32_t>(sealed << 4) | (object.isDynamic ? 8u : 0u) | 3u);
        writeString(object.className);
        for (size_t i = 0; i < sealed; ++i) writeString(object.members[i].first);
        uint32_t index = static_cast<uint32_t>(_traits.size());
        _traits.emplace(std::move(key), index);
    }
    for (size_t i = 0; i < sealed; ++i) writeValue(object.members[i].second);
    if (!object.isDynamic) return;
    for (size_t i = sealed; i < object.members.size(); ++i) {
        const auto& [name, value] = object.members[i];
        if (name.empty()) throw std::invalid_argument("AMF 3: a dynamic member needs a name");
        writeString(name);
        writeValue(value);
    }
    writeString("");
}

}  // namespace rt
