#include "runtime/codec/Amf3Reader.h"

#include <fmt/format.h>

#include <exception>

namespace rt {

Amf3Reader::Amf3Reader(AmfInput& input, const AmfClassRegistry& registry, AmfLimits limits)
    : _in(input),
      _registry(registry),
      _limits(limits),
      _ownBudget(limits.maxExpandedBytes),
      _budget(&_ownBudget) {}

Amf3Reader::Amf3Reader(AmfInput& input, const AmfClassRegistry& registry, AmfLimits limits, AmfBudget& budget)
    : _in(input), _registry(registry), _limits(limits), _ownBudget(0), _budget(&budget) {}

Value Amf3Reader::decode(std::span<const uint8_t> bytes, const AmfClassRegistry& registry) {
    AmfInput input(bytes);
    Amf3Reader reader(input, registry);
    return reader.readValue();
}

void Amf3Reader::fail(const std::string& what) const {
    throw DecodeError(fmt::format("AMF 3: {} (offset {})", what, _in.position()));
}

void Amf3Reader::failNesting() {
    // The level counted by the Nesting that fails is given back, as it is never destroyed.
    --_depth;
    throw DecodeError(fmt::format("AMF 3: nesting deeper than {}", _limits.maxDepth));
}

void Amf3Reader::failExpanded() const {
    fail(fmt::format("decoded text exceeds {} bytes", _budget->limit()));
}

Value Amf3Reader::readValue() {
    return readValue(_in.readU8());
}

Value Amf3Reader::readValue(uint8_t marker) {
    switch (marker) {
        case kUndefined:
            return Value();
        case kNull:
            return Value(nullptr);
        case kFalse:
            return Value(false);
        case kTrue:
            return Value(true);
        case kInteger:
            return Value(integerValue(_in.readU29()));
        case kDouble:
            return Value(_in.readDouble());
        case kString:
            return Value(readString());
        case kXmlDoc:
            return readXml(true);
        case kDate:
            return readDate();
        case kArray:
            return readArray();
        case kObject:
            return readObject();
        case kXml:
            return readXml(false);
        case kByteArray:
            return readByteArray();
        default:
            fail(fmt::format("unsupported marker 0x{:02x}", marker));
    }
}

std::string Amf3Reader::readString() {
    return std::string(readStringView());
}

void Amf3Reader::failStringReference(uint32_t index) const {
    fail(fmt::format("string reference {} out of range", index));
}

Value Amf3Reader::complete(size_t slot, Value value) {
    _slots[slot] = static_cast<uint32_t>(_values.size());
    _values.push_back(value);
    return value;
}

Value Amf3Reader::objectReference(uint32_t index) {
    if (index >= _slots.size()) fail(fmt::format("object reference {} out of range", index));
    uint32_t slot = _slots[index];
    if (slot == PENDING) fail(fmt::format("object reference {} points into itself", index));
    if (slot == OPAQUE) throw OpaqueReference();
    const Value& value = _values[slot];
    if (auto xml = value.asXml()) charge(xml->text.size());
    return value;
}

Value Amf3Reader::readDate() {
    uint32_t header = _in.readU29();
    if (isReference(header)) return objectReference(header >> 1);
    double millis = _in.readDouble();
    return complete(reserveSlot(), Value(ValueDate{millis}));
}

Value Amf3Reader::readXml(bool document) {
    uint32_t header = _in.readU29();
    if (isReference(header)) return objectReference(header >> 1);
    std::string_view text = _in.readText(header >> 1);
    charge(text.size());
    return complete(reserveSlot(), Value(ValueXml{std::string(text), document}));
}

Value Amf3Reader::readByteArray() {
    uint32_t header = _in.readU29();
    if (isReference(header)) return objectReference(header >> 1);
    auto bytes = _in.readBytes(header >> 1);
    return complete(reserveSlot(), Value::bytes(Value::Bytes(bytes.begin(), bytes.end())));
}

Value Amf3Reader::readArray() {
    uint32_t header = _in.readU29();
    if (isReference(header)) return objectReference(header >> 1);
    size_t denseCount = header >> 1;
    // Every element takes at least its marker byte.
    if (denseCount > _in.remaining())
        fail(fmt::format("array of {} elements longer than the input", denseCount));
    Nesting nesting(*this);
    size_t slot = reserveSlot();
    auto array = std::make_shared<ValueArray>();
    for (;;) {
        std::string name = readString();
        if (name.empty()) break;
        Value value = readValue();
        array->associative.emplace_back(std::move(name), std::move(value));
    }
    for (size_t i = 0; i < denseCount; ++i) array->dense.push_back(readValue());
    return complete(slot, Value(std::move(array)));
}

const Amf3Reader::Traits& Amf3Reader::readTraits(uint32_t header) {
    if ((header & 2) == 0) {
        uint32_t index = header >> 2;
        if (index >= _traits.size()) fail(fmt::format("traits reference {} out of range", index));
        const Traits& traits = _traits[index];
        charge(traits.sealedBytes);
        return traits;
    }
    Traits traits;
    if (header & 4) {
        traits.externalizable = true;
        traits.className = readStringView();
    } else {
        traits.dynamic = (header & 8) != 0;
        size_t sealedCount = header >> 4;
        traits.className = readStringView();
        // Every sealed member takes at least one byte for its name and one for its value.
        if (sealedCount > _in.remaining() / 2)
            fail(fmt::format("{} sealed members, more than the input holds", sealedCount));
        traits.sealed.reserve(sealedCount);
        for (size_t i = 0; i < sealedCount; ++i) {
            traits.sealed.push_back(readStringView());
            traits.sealedBytes += traits.sealed.back().size();
        }
    }
    if (!traits.className.empty()) traits.entry = _registry.find(traits.className);
    _traits.push_back(std::move(traits));
    return _traits.back();
}

Value Amf3Reader::readObject() {
    uint32_t header = _in.readU29();
    if (isReference(header)) return objectReference(header >> 1);
    Nesting nesting(*this);
    return readObjectBody(readTraits(header));
}

Value Amf3Reader::readObjectBody(const Traits& traits) {
    size_t slot = reserveSlot();
    if (traits.externalizable) {
        if (!traits.entry || !traits.entry->external)
            fail(fmt::format("externalizable class \"{}\" is not registered", traits.className));
        return complete(slot, traits.entry->external(*this));
    }

    auto object = std::make_shared<ValueObject>();
    object->className = traits.className;
    object->sealedCount = traits.sealed.size();
    object->isDynamic = traits.dynamic;
    object->members.reserve(traits.sealed.size());
    for (std::string_view name : traits.sealed) {
        Value value = readValue();
        object->members.emplace_back(std::string(name), std::move(value));
    }
    if (traits.dynamic) {
        for (;;) {
            std::string name = readString();
            if (name.empty()) break;
            Value value = readValue();
            object->members.emplace_back(std::move(name), std::move(value));
        }
    }
    if (traits.entry && traits.entry->factory) {
        try {
            object->record = traits.entry->factory(*object);
        } catch (const DecodeError&) {
            throw;
        } catch (const std::exception& e) {
            fail(fmt::format("record of class \"{}\" refused: {}", traits.className, e.what()));
        }
    }
    return complete(slot, Value(std::move(object)));
}

}  // namespace rt
